/*
 * Brackets a guard's lifetime with two full resets of modGlobalVars.
 */
#include "SharedGameData.h"

#include "game/modGlobalVars.h"

namespace TestSupport {

SharedGameData::SharedGameData() { modGlobalVars::ResetAll(); }

SharedGameData::~SharedGameData() { modGlobalVars::ResetAll(); }

} // namespace TestSupport
