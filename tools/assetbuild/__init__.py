"""The asset build. builder.py runs the rules of rules.py; docs/assets.md describes the sources."""
