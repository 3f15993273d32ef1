#include "storyscene/episodes/tovik_data.h"

#include "platform/content/scene_loader.h"
#include "platform/content/schema.h"
#include "platform/storage/settings.h"

namespace zarvo {

REGISTER_COMPONENT(TovikData);

void TovikData::Episode::Describe(platform::Schema& schema) {
    schema.Field("Name", Name);
}

bool TovikData::Episode::IsDone() const {
    return platform::Settings::GetInt(Name + "IsDone", 0) == 1;
}

void TovikData::Episode::SetIsDone(bool isDone) const {
    platform::Settings::SetInt(Name + "IsDone", isDone);
}

void TovikData::Describe(platform::Schema& schema) {
    schema.Field("Episodes", Episodes);
}

void TovikData::Start() {
    platform::SceneLoader::KeepAlive(GetNode());
}

}  // namespace zarvo
