/*
 * Sends a dialled code to the gift service and leads the player through the answer. Activate shows
 * the waiting notice and starts Exchange, which ends in GiftsDownloaded or DownloadGiftsFailed.
 * Gifts are then shown one at a time, each collection moving currentGiftIndex on until the window
 * closes. ShowOnly keeps the four sections exclusive, and the code is kept for a retry.
 */
#include "services/gifts/gifts_window.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/net/http.h"
#include "platform/ui/text.h"
#include "services/downloads/line_reader.h"
#include "services/gifts/fetch_gifts.h"
#include "services/gifts/gift_section.h"
#include "shell/helpers/strings.h"

namespace zarvo::QuarnGames {

REGISTER_COMPONENT(GiftsWindow);

void GiftsWindow::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("downloadingNotice", downloadingNotice);
    schema.Field("errorSection", errorSection);
    schema.Field("noGiftsNotice", noGiftsNotice);
    schema.Field("closeButton", closeButton);
    schema.Field("giftSection", giftSection);
    schema.Field("errorText", errorText);
    schema.Action("RetryButton_Click", [this] { Activate(code); });
}

void GiftsWindow::Start() {
    giftSection->OnCollected.Subscribe(this, [this](int, int) { ShowGift(currentGiftIndex + 1); });
}

// The code is taken by value, so the retry action can pass the member code itself and have it
// moved back.
void GiftsWindow::Activate(std::string dialled) {
    code = std::move(dialled);
    ShowOnly(*downloadingNotice);
    WindowBase::Activate();
    GetGifts(code, {this, &GiftsWindow::GiftsDownloaded}, {this, &GiftsWindow::DownloadGiftsFailed});
}

void GiftsWindow::GetGifts(const std::string& dialled, platform::Callback<> success,
                           platform::Callback<const std::string&> fail) {
    // An exchange still under way is stopped, so its late reply can't replace the gifts or the
    // section of the new one.
    StopRoutines();
    StartRoutine(Exchange(dialled, std::move(success), std::move(fail)));
}

// The arguments are taken by value because the routine is suspended during the request and may
// outlive what its caller passed.
platform::Routine GiftsWindow::Exchange(std::string dialled, platform::Callback<> success,
                                        platform::Callback<const std::string&> fail) {
    const FetchGifts& service = *FetchGifts::Instance;
    const platform::HttpForm form{{"email", dialled}};
    const platform::HttpLimits limits{.seconds = service.timeoutSeconds, .bytes = kTextLimits.bytes};
    const platform::HttpReply reply = co_await platform::Http::Post(service.webserviceUrl, form, limits);
    if (!reply.Ok()) co_return fail(reply.error);
    auto won = ParseGiftReply(reply.body);
    if (!won) co_return fail("The reply breaks the format");
    gifts = std::move(*won);
    success();
}

void GiftsWindow::GiftsDownloaded() {
    if (gifts.empty()) return ShowOnly(*noGiftsNotice);
    ShowOnly(giftSection->GetNode());
    ShowGift(0);
}

void GiftsWindow::DownloadGiftsFailed(const std::string& error) {
    errorText->SetText(GetErrorText(error));
    ShowOnly(*errorSection);
}

std::string GiftsWindow::GetErrorText(const std::string& error) {
    // The error is lowered once, so the words looked for must be in lower case. A message that
    // matches none, such as the one for a broken format, gets the general text.
    const auto mentions = [wording = ToLower(error)](std::string_view words) {
        return wording.find(words) != std::string::npos;
    };
    const FetchGifts& texts = *FetchGifts::Instance;
    if (mentions("resolve")) return texts.noInternetErrorMessage;
    if (mentions("couldn't connect") || mentions("not found") || mentions("notfound")) {
        return texts.serverNotAvailableErrorMessage;
    }
    return texts.generalErrorMessage;
}

void GiftsWindow::ShowGift(size_t index) {
    currentGiftIndex = index;
    // Collecting the last gift ends here: with two gifts, indexes 0 and 1 are shown and 2 closes
    // the window.
    if (index >= gifts.size()) return Deactivate();
    giftSection->Activate(gifts[index].CategoryID, gifts[index].ItemID, gifts[index].Reason);
}

void GiftsWindow::ShowOnly(const platform::Node& section) {
    for (platform::Node* each :
         {&*downloadingNotice, &*errorSection, &*noGiftsNotice, &giftSection->GetNode()}) {
        each->SetShown(each == &section);
    }
    // This is read after the loop, so it sees the new state: the close button is hidden just while
    // the download notice is shown.
    closeButton->SetShown(!downloadingNotice->IsShown());
}

}  // namespace zarvo::QuarnGames
