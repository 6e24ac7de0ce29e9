/*
 * Binds the lottery and turntable replies to their JSON keys and builds the request for a single
 * draw. Each Map ties a key to a member, and a key the reply lacks is meant to leave the header's
 * default standing. The draw results take a second step: they arrive as text that itself holds a
 * JSON array, and are decoded only when one of the list getters is called.
 */
#include "cashRedPacket/core/LotteryMessages.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace vumo::cashRedPacket {

void GCLotteryTrigger::Map(engine::JsonMapper& m) {
    m("areaId", areaId);
    m("surplusDrawNum", surplusDrawNum);
    m("redMoney", redMoney);
    m("nextMultipleRed", nextMultipleRed);
    m("hadAdShow", hadAdShow);
}

void GCCashDraw::Map(engine::JsonMapper& m) {
    m("areaId", areaId);
    m("surplusCashDrawTime", surplusCashDrawTime);
    m("bonusNum", bonusNum);
    m("bonusType", bonusType);
    m("currentMoney", currentMoney);
    m("cashChanceData", cashChanceData);
    m("totalCashDrawCount", totalCashDrawCount);
    m("result", result);
}

void GCRed4TurnTable::Map(engine::JsonMapper& m) {
    // The key is spelled areaID here but areaId in the two replies above; the strings have to
    // match the reply, so they can't be unified.
    m("areaID", areaID);
    m("surplusTurntableNum", surplusTurntableNum);
    m("currentMoney", currentMoney);
    m("bonusType", bonusType);
    m("bonusNum", bonusNum);
    m("result", result);
    m("canUseTenSignTurntable", canUseTenSignTurntable);
}

void GCRed3Lottery::Map(engine::JsonMapper& m) {
    m("playType", playType);
    m("redMoney", redMoney);
    m("currentMoney", currentMoney);
    m("singleBSurplusCount", singleBSurplusCount);
    m("todayUsedSingleBCount", todayUsedSingleBCount);
    m("totalUseSingleACount", totalUseSingleACount);
    m("singleASurplusCount", singleASurplusCount);
    m("singleBCurLuckyStar", singleBCurLuckyStar);
    m("resultAList", resultAList);
    m("resultBList", resultBList);
    m("singleACurrentMoney", singleACurrentMoney);
    m("todayUsedSingleACount", todayUsedSingleACount);
    m("totalUseSingleBCount", totalUseSingleBCount);
}

// Gives an empty list both for missing text and for "[]". Callers that must tell these apart use
// FindResultAList.
std::vector<SingleDraw88Template> GCRed3Lottery::ResultAList() const {
    std::vector<SingleDraw88Template> list;
    if (!resultAList.empty()) engine::Json::Read(resultAList, list);
    return list;
}

std::vector<SingleDraw100Template> GCRed3Lottery::ResultBList() const {
    std::vector<SingleDraw100Template> list;
    if (!resultBList.empty()) engine::Json::Read(resultBList, list);
    return list;
}

namespace {
// Keeps three outcomes apart: "" gives nullopt silently, "[]" gives a present but empty list, and
// unreadable text gives nullopt with a warning that names the field.
template <class T>
std::optional<std::vector<T>> FindList(const std::string& text, const char* name) {
    if (text.empty()) return std::nullopt;
    std::vector<T> list;
    if (!engine::Json::Read(text, list)) {
        engine::Log::Warning(engine::Str("GCRed3Lottery: unreadable ", name));
        return std::nullopt;
    }
    return list;
}
}  // namespace

std::optional<std::vector<SingleDraw88Template>> GCRed3Lottery::FindResultAList() const {
    return FindList<SingleDraw88Template>(resultAList, "resultAList");
}

std::optional<std::vector<SingleDraw100Template>> GCRed3Lottery::FindResultBList() const {
    return FindList<SingleDraw100Template>(resultBList, "resultBList");
}

// The parameter hides the member of the same name; the initialiser is what stores it for MapFields
// to send.
CGRed3Lottery::CGRed3Lottery(int playType) : playType(playType) {
    path = "/c/play/single_draw";
}

void CGRed3Lottery::MapFields(engine::JsonMapper& m) {
    m("playType", playType);
}

}  // namespace vumo::cashRedPacket
