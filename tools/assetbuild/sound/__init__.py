"""Sounds: scores played on General MIDI instruments and synthesised layers, mixed and mastered to Ogg."""
