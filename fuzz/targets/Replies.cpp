// Replies of both servers into their records: the first byte picks the record type among every
// type the two reply registries know, the rest is the reply body.
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTargets.h"
#include "cashRedPacket/core/AdMessages.h"
#include "cashRedPacket/core/BubbleRainMessages.h"
#include "cashRedPacket/core/CGBase.h"
#include "cashRedPacket/core/CGRegister.h"
#include "cashRedPacket/core/GamePassMessages.h"
#include "cashRedPacket/core/LotteryMessages.h"
#include "cashRedPacket/core/RedEnvelopeMessages.h"
#include "cashRedPacket/core/SignMessages.h"
#include "cashRedPacket/core/TaskMessages.h"
#include "cashRedPacket/core/WithdrawMessages.h"
#include "framework/util/GameUtils.h"
#include "framework/util/TypeName.h"
#include "net/GCData.h"

namespace GameNet {
void RegisterGameNetReplies();
}

namespace fuzz {

namespace {

using namespace vumo::cashRedPacket;

// The flag selects the registry that creates the type: CreateReplyByName for red-packet replies,
// GetClassByName for the others. The name must be the one that registry uses.
struct ReplyType {
    std::string name;
    bool redPacket;
};

// Red-packet reply types register themselves when first named.
template <class... T>
void AddRedPacket(std::vector<ReplyType>& out) {
    (out.push_back({ReplyTypeName<T>(), true}), ...);
}
template <class... T>
void Add(std::vector<ReplyType>& out, bool redPacket) {
    (out.push_back({FullTypeNameOf<T>(), redPacket}), ...);
}

// Built on the first call and then kept. The order is part of the input format: a kept input's
// first byte is an index into this list, so adding, removing or moving an entry changes which type
// old inputs reach.
const std::vector<ReplyType>& Types() {
    static const std::vector<ReplyType> types = [] {
        std::vector<ReplyType> out;
        AddRedPacket<GCRegister, GCLogin, GCNewLogin, GCInitModel, GCBindWechat, GCLogout,
                     GCGamePass, GCADCount, GCDoubleReward, GCBubbleRed, GCRedRain,
                     GCLotteryTrigger, GCCashDraw, GCRed4TurnTable, GCSignTrigger, GCRed4Sign,
                     GCRed2Task, GCRed2GetTaskReward, GCRed2UpdateTask, GCRed3CountRed,
                     GCRed3Lottery, GCConvertGold, GCWechatCash, GCMoneyRecord, GCCash, GCLookAd,
                     GCCashTrigger, GCCashRecord>(out);
        using namespace GameNet;
        Add<GCData_Song_Get_Song, GCData_Next_Pass, GCData_Rank, GCData_Song_Change_Type,
            GCData_Turntable_Trigger_v2, GCData_Song_Guess_List>(out, false);
        return out;
    }();
    return types;
}

}  // namespace

int Replies(const uint8_t* data, size_t size) {
    // Has to come before the lookup by class name below, which finds only registered types.
    GameNet::RegisterGameNetReplies();
    // The selector byte must exist; a single byte is enough and gives an empty body.
    if (size == 0) return 0;
    const std::vector<ReplyType>& types = Types();
    // The remainder maps any byte to a valid index. With the 34 types listed, byte 0 picks
    // GCRegister, and byte 100 gives 100 % 34 = 32, which is GCData_Turntable_Trigger_v2.
    const ReplyType& type = types[data[0] % types.size()];
    std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    if (type.redPacket) {
        std::shared_ptr<GCBase> reply = CreateReplyByName(type.name);
        if (!reply) __builtin_trap();  // a listed type the registry does not know
        reply->Parse(body);
    } else {
        const auto* info = VumoGames::Utils::GameUtils::GetClassByName(type.name);
        std::shared_ptr<GameNet::GCData> record =
            info ? info->CreateAs<GameNet::GCData>() : nullptr;
        // A listed name that yields no record means the list and the registry disagree. The trap
        // stops the run, where a plain return would leave the type untested without notice.
        if (!record) __builtin_trap();
        record->ReadJson(body);
    }
    return 0;
}

}  // namespace fuzz
