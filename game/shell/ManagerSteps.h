#pragma once

// Gives remote configuration the feature managers' initialisation steps (RemoteConfigManager::ManagerStepNames),
// which UpdateManagerData runs in their fixed order, and its hand-over: the English level set that levelType names
// goes to the language service before the steps.
void RegisterManagerSteps();
