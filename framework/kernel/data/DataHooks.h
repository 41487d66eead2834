#pragma once
// Installs what the kernel's start-up asks of the player store and the saved models: the pool's
// init and release for the logic module, and the run-time fields of GlobalData.
namespace GameFrame {

void InstallDataHooks();

}  // namespace GameFrame
