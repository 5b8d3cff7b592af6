#include "game/pets/PetManager.h"
