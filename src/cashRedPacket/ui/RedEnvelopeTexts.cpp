#include "cashRedPacket/ui/RedEnvelopeTexts.h"

#include <array>

namespace vumo::cashRedPacket::RedEnvelopeTexts {

namespace {

struct Entry {
    std::string_view key, cn, other;
};

constexpr std::array kTexts{
    Entry{"多少钱", "XXX元", "$XXX"},
    Entry{"yue", "余额：XXX元", "Balance: $XXX"},
    Entry{"cashLimit", "提现金额：XXX元", "Withdrawal amount: $XXX"},
    Entry{"jine", "金额：XXX元", "Amount: $XXX"},
    Entry{"cashnum", "满XXX元即可提现", "Withdraw from $XXX"},
    Entry{"dingdanhao", "订单号：XXX", "Order: XXX"},
    Entry{"riqi", "日期：XXX", "Date: XXX"},
    Entry{"shuruxingming", "请输入姓名", "Please enter your name"},
    Entry{"shuruzhanghao", "请输入账号", "Please enter your account"},
};

}  // namespace

std::string Get(std::string_view key, bool cn) {
    for (const Entry& e : kTexts)
        if (e.key == key) return std::string(cn ? e.cn : e.other);
    return "String not found!";
}

std::string Get(std::string_view key, std::string_view xxx, bool cn) {
    std::string text = Get(key, cn);
    for (size_t at = text.find("XXX"); at != std::string::npos; at = text.find("XXX", at)) {
        text.replace(at, 3, xxx);
        at += xxx.size();
    }
    return text;
}

}  // namespace vumo::cashRedPacket::RedEnvelopeTexts
