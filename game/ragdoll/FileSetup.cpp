#include "game/ragdoll/FileSetup.h"

#include "engine/scene/Log.h"

void FileSetup::created() {
    // Parts index the palette directly; a short list in content would leave them reading past it.
    if (colorNormal.size() < 2) {
        cc::logError("FileSetup on \"" + gameObject().path() + "\": colorNormal needs 2 colours, has " +
                     std::to_string(colorNormal.size()) + "; the missing ones are white");
        colorNormal.resize(2);
    }
}
