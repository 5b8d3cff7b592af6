#pragma once

// Gives remote configuration the feature managers' initialisation steps (RemoteConfigManager::ManagerStepNames),
// which UpdateManagerData runs in their fixed order.
void RegisterManagerSteps();
