#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// One entry of the keyed angle table.
struct InfoStart_ {
    std::string key;
    float angle = 0;

    static void describe(cc::StructInfo<InfoStart_>& s) {
        s.field("key", &InfoStart_::key).field("angle", &InfoStart_::angle);
    }
};

/// A keyed table of angles, filled by the scene data.
class InfoStart : public cc::Behaviour {
public:
    std::vector<InfoStart_> infoStarts;

    /// The angle of the first entry whose key equals `key` exactly; when none does, the angle of the
    /// previous successful lookup (0 before any).
    float _getInfo(const std::string& key);

    static void describe(cc::TypeInfo<InfoStart>& t) { t.field("infoStarts", &InfoStart::infoStarts); }

private:
    float temp = 0;
};
