/*
 * Holds the one shared instance, built on the first getInstance call.
 */
#include "core/UserSaveData.h"

UserSaveData* UserSaveData::getInstance() {
    static UserSaveData instance;
    return &instance;
}
