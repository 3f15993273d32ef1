#pragma once

#include <string>
#include <vector>

#include "platform/core/callback.h"
#include "services/gifts/gift_reply.h"
#include "shell/windows/window_base.h"

namespace platform {
class Text;
}

namespace zarvo::QuarnGames {

class GiftSection;

// Sends a code to the gift service and hands out its gifts one by one, or says why there are none.
class GiftsWindow final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    void Activate(std::string dialled);
    // Asks the service, and keeps the gifts that it answers. `fail` gets the error's wording.
    void GetGifts(const std::string& dialled, platform::Callback<> success,
                  platform::Callback<const std::string&> fail);
    // The message for the player that fits an error's wording.
    static std::string GetErrorText(const std::string& error);

private:
    void Start() override;
    // Closing ends the request, so that its reply can't reach a later one.
    void Deactivating() override { StopRoutines(); }
    platform::Routine Exchange(std::string dialled, platform::Callback<> success,
                               platform::Callback<const std::string&> fail);
    void GiftsDownloaded();
    void DownloadGiftsFailed(const std::string& error);
    void ShowGift(size_t index);
    void ShowOnly(const platform::Node& section);

    platform::Ref<platform::Node> downloadingNotice;
    platform::Ref<platform::Node> errorSection;
    platform::Ref<platform::Node> noGiftsNotice;
    platform::Ref<platform::Node> closeButton;
    platform::Ref<GiftSection> giftSection;
    platform::Ref<platform::Text> errorText;

    std::string code;
    std::vector<GiftStruct> gifts;
    size_t currentGiftIndex = 0;
};

}  // namespace zarvo::QuarnGames
