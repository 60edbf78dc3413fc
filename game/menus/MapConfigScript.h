#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// On the root of every course template: how the course overview frames this course.
class MapConfigScript : public cc::Behaviour {
public:
    cc::Ref<cc::GameObject> _Center;  // the point inside the course the overview camera centres on
    float sizeCam = 10;                // the overview camera's view size (half the visible height)

    static void describe(cc::TypeInfo<MapConfigScript>& t) {
        t.field("_Center", &MapConfigScript::_Center).field("sizeCam", &MapConfigScript::sizeCam);
    }
};
