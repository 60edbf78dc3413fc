/*
 * Adds the menu behaviours to the type registry it is given, each under a string equal to its
 * class name. A new type needs both its header among the includes and a line in the function.
 * Field and handler names are not given here; they sit in the describe functions of types such as
 * FadeScript.
 */
#include "game/menus/MenuTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/menus/AutoDisableObject.h"
#include "game/menus/ButtonChooseMap.h"
#include "game/menus/ButtonTwoSprite.h"
#include "game/menus/CheckIntro.h"
#include "game/menus/FadeScript.h"
#include "game/menus/FixAnimShopVehicle.h"
#include "game/menus/HomeScripts.h"
#include "game/menus/Intro.h"
#include "game/menus/ItemVehicleScript.h"
#include "game/menus/LoadScence.h"
#include "game/menus/MapConfigScript.h"
#include "game/menus/MapManager.h"
#include "game/menus/PageItem.h"
#include "game/menus/PageView.h"
#include "game/menus/PanelAnimator.h"
#include "game/menus/PanelSelectAnim.h"
#include "game/menus/ScrollViewMap.h"
#include "game/menus/ScrollViewScript.h"
#include "game/menus/SelectMapManager.h"
#include "game/menus/SlowMotionIntro.h"
#include "game/menus/StartManager.h"
#include "game/menus/VehicleSelectManager.h"
#include "game/menus/VehiclesTrail.h"

void registerMenuTypes(cc::TypeRegistry& registry) {
    // The string does not follow the class: after renaming a class, keep its string as it is
    // wherever data refers to the type by that name.
    registry.add<LoadScence>("LoadScence");
    registry.add<StartManager>("StartManager");
    registry.add<HomeScripts>("HomeScripts");
    registry.add<Intro>("Intro");
    registry.add<CheckIntro>("CheckIntro");
    registry.add<SlowMotionIntro>("SlowMotionIntro");
    registry.add<PanelAnimator>("PanelAnimator");
    registry.add<PanelSelectAnim>("PanelSelectAnim");
    registry.add<FadeScript>("FadeScript");
    registry.add<ButtonTwoSprite>("ButtonTwoSprite");
    registry.add<AutoDisableObject>("AutoDisableObject");
    registry.add<SelectMapManager>("SelectMapManager");
    registry.add<ButtonChooseMap>("ButtonChooseMap");
    registry.add<ScrollViewMap>("ScrollViewMap");
    registry.add<ScrollViewScript>("ScrollViewScript");
    registry.add<MapConfigScript>("MapConfigScript");
    registry.add<MapManager>("MapManager");
    registry.add<VehicleSelectManager>("VehicleSelectManager");
    // ITEM_VEHICLE, the record this slot is filled from, is not added: it is a plain struct
    // described through StructInfo, not a behaviour.
    registry.add<ItemVehicleScript>("ItemVehicleScript");
    registry.add<PageItem>("PageItem");
    registry.add<PageView>("PageView");
    registry.add<FixAnimShopVehicle>("FixAnimShopVehicle");
    registry.add<VehiclesTrail>("VehiclesTrail");
}
