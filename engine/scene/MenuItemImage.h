#pragma once
// MenuItemImage is declared with the rest of the menu item family.

#include "scene/MenuItem.h"
