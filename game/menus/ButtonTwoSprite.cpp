/*
 * Shows the picture for the given state, or logs an error and leaves the image as it is.
 */
#include "game/menus/ButtonTwoSprite.h"

#include "engine/scene/Log.h"

void ButtonTwoSprite::_Status(bool status) {
    size_t index = status ? 0 : 1;
    if (!img || index >= sprs.size()) {
        cc::logError("ButtonTwoSprite on '" + gameObject().path() + "' needs an image and two pictures");
        return;
    }
    img->sprite = sprs[index];
}
