#pragma once

// One-shot repairs of what earlier versions saved. They run at launch, before anything else reads the saves.
namespace zx::GamePatchHandler {

void runAllValidGamePatches();

// Removes downloads that were made for another resolution class.
void runResolutionChangePatch();
// Carries over the balance, the stars and the login bonus, which used to have other keys.
void runOldMiniGamePatch();

} // namespace zx::GamePatchHandler
