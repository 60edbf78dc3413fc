/*
 * Looks up an angle by scanning the table in order, remembering the last hit.
 */
#include "game/storage/InfoStart.h"

float InfoStart::_getInfo(const std::string& key) {
    for (const InfoStart_& info : infoStarts) {
        if (info.key == key) {
            temp = info.angle;
            return temp;
        }
    }
    return temp;
}
