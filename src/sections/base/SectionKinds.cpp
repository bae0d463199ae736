#include "sections/base/SectionKinds.h"

#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CMultizonaSect.h"
#include "sections/fans/CVentMandata.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/mixing/CCamereMiscela.h"
#include "sections/other/CFiltriACella.h"
#include "sections/other/CFiltriACellaRec.h"
#include "sections/other/CFiltriACellaTasca.h"
#include "sections/other/CFiltriATasca.h"
#include "sections/other/CFiltriAssoluti.h"
#include "sections/other/CFiltriCarboneAttivo.h"
#include "sections/other/CFiltriRotativi.h"
#include "sections/other/CGiunzioneSect.h"
#include "sections/other/CIspezione.h"
#include "sections/other/CLampada.h"
#include "sections/other/CPlenum.h"
#include "sections/other/CSilenziatore.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"

#include <algorithm>

namespace {

using namespace SectionType;

template <class Section>
std::unique_ptr<CBaseSect> Make()
{
    return std::make_unique<Section>();
}

template <int Code>
std::unique_ptr<CBaseSect> MakeChamber()
{
    return std::make_unique<CCamereMiscela>(Code, true);
}

std::unique_ptr<CBaseSect> MakeEmptySection()
{
    auto empty = std::make_unique<CPlenum>();
    empty->InitAsEmptySection();
    return empty;
}

// the form of junctions, inspection sections and lamps; it edits any section's accessories
constexpr const char* kGridView = "CBaseGrid";
constexpr const char* kFilterView = "CFiltriView";

// Palette rows in the order of their buttons, the plenum (no button of its own) last. The water
// coils are made without their kind: the offer gives it as it places them (the row's name and
// layout then apply).
constexpr SectionKind kKinds[] = {
    // type, factory, name, layout, symbol width, form view,
    // button, pictures, heading, shown
    {PanelFilter, Make<CFiltriACella>, 10290, "FiltroGenerico.ogl", 20, kFilterView,
     1092, 293, 298, FiltersHeading, true},
    {BagFilter, Make<CFiltriATasca>, 10310, "FiltroGenerico.ogl", 50, kFilterView,
     1093, 205, 272, FiltersHeading, true},
    {PanelBagFilter, Make<CFiltriACellaTasca>, 10300, "FiltroGenerico.ogl", 50, kFilterView,
     1083, 206, 273, FiltersHeading, true},
    {AbsoluteFilter, Make<CFiltriAssoluti>, 10320, "FiltroGenerico.ogl", 45, kFilterView,
     1084, 156, 274, FiltersHeading, true},
    {RollFilter, Make<CFiltriRotativi>, 10330, "FiltroRotativo.ogl", 50, kFilterView,
     1145, 207, 275, FiltersHeading, true},
    {ActivatedCarbonFilter, Make<CFiltriCarboneAttivo>, 10280, "FiltroGenerico.ogl", 50, kFilterView,
     1146, 208, 276, FiltersHeading, true},
    {HeatingWaterCoil, Make<CBatteriaSect>, 10230, "bRiscaldamento.ogl", 60, "CBatteriaBaseView",
     1081, 217, 270, CoilsHeading, true},
    {CoolingWaterCoil, Make<CBatteriaSect>, 10220, "bRaffreddamento.ogl", 60, "CBatteriaTabView",
     1147, 216, 277, CoilsHeading, true},
    {ElectricHeater, Make<CBatteriaElettricaSect>, 10240, "BattElet.ogl", 60, "CBatteriaElettricaView",
     1085, 214, 278, CoilsHeading, true},
    {CondenserCoil, Make<CBatteriaCondSect>, 10210, "BattRiscCondensaz.ogl", 60, "CBatteriaCondView",
     1086, 215, 279, CoilsHeading, true},
    {DirectExpansionCoil, Make<CBatteriaEvapSect>, 10200, "BatteriaRaffreddamentoEspDiretta.ogl", 60,
     "CBatteriaEvapView", 1148, 218, 280, CoilsHeading, true},
    {RunAroundCoil, Make<CBatteriaRecuperoSect>, 10440, "BRecupero.ogl", 60, "CBatteriaRecuperoView",
     1080, 247, 291, CoilsHeading, true},
    {SteamHumidifier, Make<CUmidifVapore>, 10360, "umidifvapore.ogl", 20, "CUmidifVaporeView",
     1088, 168, 267, HumidifiersHeading, true},
    {NozzleHumidifier, Make<CUmidifUgelli>, 10380, "UmidifUgelli.ogl", 20, "CUmidificatoriView",
     1151, 169, 269, HumidifiersHeading, true},
    {PackHumidifier, Make<CUmidifPacco>, 10370, "umidifpacco.ogl", 20, "CUmidifVaporeView",
     1152, 170, 281, HumidifiersHeading, true},
    {MixingChamber, MakeChamber<MixingChamber>, 10250, "CamereMiscela1.ogl", 20, "CCameraMiscelaView",
     1089, 227, 282, MixingChambersHeading, true},
    {TwoDamperChamber, MakeChamber<TwoDamperChamber>, 10260, "CamereMiscela2.ogl", 20,
     "CCameraMiscelaView", 1153, 232, 283, MixingChambersHeading, true},
    {ThreeDamperChamber, MakeChamber<ThreeDamperChamber>, 10270, "CamereMiscela.ogl", 20,
     "CCameraMiscelaView", 1090, 225, 284, MixingChambersHeading, true},
    {PlateRecovery, Make<CRecupStaticoSect>, 10410, "RecStatico.ogl", 130, "CRecupTabView",
     1097, 223, 290, HeatRecoveryHeading, true},
    {RotaryRecovery, Make<CRecupRotativoSect>, 10415, "RecRotativo.ogl", 100, "CRecupTabView",
     1159, 224, 239, HeatRecoveryHeading, true},
    {Fan, Make<CVentMandata>, 10400, "ventilatore.ogl", 120, "CVentilView",
     1094, 219, 286, VariousHeading, true},
    {MultiZone, Make<CMultizonaSect>, 10340, "multizona.ogl", 120, "CMultizonaTabView",
     1091, 162, 303, VariousHeading, true},
    {EmptySection, MakeEmptySection, 10350, "Plenum.ogl", 40, "CPlenumView",
     1155, 222, 285, VariousHeading, true},
    {Silencer, Make<CSilenziatore>, 10390, "Silenziatore.ogl", 40, "CSilenziatoreView",
     1096, 172, 288, VariousHeading, true},
    {Junction, Make<CGiunzioneSect>, 10420, "Giunzione.ogl", 20, kGridView,
     1095, 234, 287, VariousHeading, true},
    {Inspection, Make<CIspezione>, 10430, "Ispezione.ogl", 40, kGridView,
     1098, 240, 289, VariousHeading, true},
    {UvLamp, Make<CLampada>, 10445, "lampada.ogl", 40, kGridView,
     1099, 312, 313, VariousHeading, true},
    {Plenum, Make<CPlenum>, 10355, "Plenum.ogl", 40, "CPlenumView",
     0, 0, 0, VariousHeading, false},
};

} // namespace

namespace SectionKinds {

std::span<const SectionKind> All()
{
    return kKinds;
}

const SectionKind* Find(int typeCode)
{
    const auto* it = std::find_if(std::begin(kKinds), std::end(kKinds),
                                  [typeCode](const SectionKind& kind) { return kind.typeCode == typeCode; });
    return it != std::end(kKinds) ? it : nullptr;
}

std::unique_ptr<CBaseSect> Create(int typeCode)
{
    const SectionKind* kind = Find(typeCode);
    return kind ? kind->create() : nullptr;
}

std::unique_ptr<BuiltInFilter> CreateBuiltInFilter()
{
    return std::make_unique<CFiltriACellaRec>();
}

} // namespace SectionKinds
