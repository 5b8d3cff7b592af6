#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/core/VexaInstance.h"
#include "framework/platform/VexaGPRecords.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

// Typed leaderboard requests through the platform component's custom actions. Each reply is mapped onto its
// record and handed to the callback when one is given; a reply that does not map, or a request made while no
// platform component is bound, answers with a record whose status is CALL_FALIED.
class VexaGPLeaderboardService : public VexaInstance<VexaGPLeaderboardService> {
public:
    template <class R> using ReplyCallBack = std::function<void(const R& reply)>;

    void InitData() override;

    void LoadTopScores(int type, const std::string& timeSpan, const std::string& collection, int maxResults,
                       bool forceReload, ReplyCallBack<VexaLeaderboardScores> callback);
    void LoadPlayerCenteredScores(int type, const std::string& timeSpan, const std::string& collection, int maxResults,
                                  bool forceReload, ReplyCallBack<VexaLeaderboardScores> callback);
    void LoadCurrentPlayerScore(int type, const std::string& timeSpan, const std::string& collection,
                                ReplyCallBack<VexaLeaderboardScore> callback);
    void SubmitScoreByCallBack(int type, std::int64_t score, ReplyCallBack<VexaScoreSubmissionDataResult> callback);
    // After the callback, a successful reply with an icon is cached under its player id.
    void GetLeaderboardPlayIcon(const std::string& playerId, ReplyCallBack<VexaPlayerIconData> callback);

    // The cached icon record, or null.
    std::shared_ptr<VexaPlayerIconData> GetVexaPlayerIconData(const std::string& playerId) const;
    void SetVexaPlayerIconData(const VexaPlayerIconData& data);

    // A w x h texture loaded with the PNG bytes of the Base64 text, which resize it to the image.
    // engine::FormatException for text that is not Base64.
    static std::shared_ptr<engine::Texture2D> Base64StringToTexture(int w, int h, const std::string& base64Str);

    engine::OrderedMap<std::string, std::shared_ptr<VexaPlayerIconData>> PlayerIconDict;

private:
    friend class VexaInstance<VexaGPLeaderboardService>;
    VexaGPLeaderboardService() = default;
};
