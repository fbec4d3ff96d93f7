/*
 * Each call builds a new GameApplication and hands its ownership to the slot.
 */
#include "app/StartHook.h"

#include "app/ApplicationSlot.h"
#include "app/GameApplication.h"
#include "core/Log.h"

void app::gameStartHook()
{
    ov::log("main: the native side starts");
    ApplicationSlot::replace(std::make_unique<GameApplication>());
}
