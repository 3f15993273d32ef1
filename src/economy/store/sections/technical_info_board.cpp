/*
 * Shows a bike's stats as sliders scaled to the whole catalogue. Bars pairs each stat with its
 * slider, and both Init and Show walk that list, so a new stat needs its entry there. Init sets
 * the ranges and Show the values.
 */
#include "economy/store/sections/technical_info_board.h"

#include "economy/store/store_db.h"
#include "platform/content/schema.h"
#include "platform/ui/slider.h"

namespace zarvo {

REGISTER_COMPONENT(TechnicalInfoBoard);

void TechnicalInfoBoard::Describe(platform::Schema& schema) {
    schema.Field("speedSlider", speedSlider);
    schema.Field("acceleration", acceleration);
    schema.Field("brakeSlider", brakeSlider);
    schema.Field("technicalSlider", technicalSlider);
    schema.Field("consumeSlider", consumeSlider);
}

std::array<TechnicalInfoBoard::Bar, 5> TechnicalInfoBoard::Bars() const {
    return {{{&BikeInfo::speed, speedSlider},
             {&BikeInfo::acceleration, acceleration},
             {&BikeInfo::brakePower, brakeSlider},
             {&BikeInfo::technical, technicalSlider},
             {&BikeInfo::consumeRate, consumeSlider}}};
}

// Each range ends 2% above the best bike, so no bar is quite full: with a best speed of 200 the
// range is 0 to 204, and a bike of 102 stands at half. The ranges do not follow later changes to
// the catalogue.
void TechnicalInfoBoard::Init() {
    constexpr float kHeadroom = 1.02f;
    for (const Bar& bar : Bars()) {
        float best = 0;
        for (const BikeItemSrtuct& bike : StoreDB::Instance->Bikes())
            best = std::max(best, bike.bikeInfo.*bar.stat);
        bar.slider->SetRange(0, best * kHeadroom);
    }
}

void TechnicalInfoBoard::Show(const BikeInfo& bikeInfo) {
    for (const Bar& bar : Bars()) bar.slider->SetValue(bikeInfo.*bar.stat);
}

}  // namespace zarvo
