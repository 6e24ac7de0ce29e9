#!/usr/bin/env python3
"""Writes the strategy-"C" red-packet window layouts (assets/Resources/UI/Red3*.layout). Run from
the repository root after changing them here."""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Resources", "UI")


def node(name, pos=(0, 0), size=(100, 100), comps=None, children=None, active=True,
         anchor=None, pivot=None, stretch=False):
    rect = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    if stretch:
        rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    elif anchor:
        rect["anchorMin"] = list(anchor)
        rect["anchorMax"] = list(anchor)
    if pivot:
        rect["pivot"] = list(pivot)
    n = {"name": name, "rect": rect}
    if not active:
        n["active"] = False
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def image(sprite=None, color="#FFFFFF", raycast=False, **extra):
    c = {"component": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
        if sprite.startswith("shape:roundrect"):
            c["type"] = "Sliced"
    c.update(extra)
    return c


def text(value, size=32, color="#FFFFFF", align="MiddleCenter", bold=False):
    c = {"component": "Text", "text": value, "fontSize": size, "color": color,
         "alignment": align, "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    return c


def label(name, value, pos=(0, 0), box=(300, 60), size=32, **kw):
    return node(name, pos, box, [text(value, size, **kw)])


def button(name, caption, pos, size=(240, 90), color="#FF8A00", font=36, children=None,
           label_name="Label", text_color="#FFFFFF", active=True):
    kids = [node(label_name, (0, 0), size, [text(caption, font, text_color, bold=True)])]
    return node(name, pos, size,
                [image("shape:roundrect?r=30", color, raycast=True), {"component": "Button"}],
                kids + (children or []), active=active)


def close_x(name, pos, size=64):
    return node(name, pos, (size, size),
                [image("shape:circle", "#00000066", raycast=True), {"component": "Button"}],
                [node("X", (0, 0), (size, size), [text("×", 42)])])


def window(name, ctrl, children, priority=40, mask=True, anim=True):
    c = {"component": name + "Ctrl", "WindowPriority": priority, "m_UseMask": mask,
         "m_MaskAlpha": 0.75}
    if anim:
        c.update({"WindowOpenAnim": "Scale", "OpenAnimTime": 0.25, "WindowCloseAnim": "Scale",
                  "CloseAnimTime": 0.2})
    c.update(ctrl)
    return {"name": name,
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"component": "Canvas"},
                           {"component": "CanvasScaler", "referenceResolution": [720, 1280],
                            "matchWidthOrHeight": 0.5}, c],
            "children": children}


def guide_hand(name, pos, active=True):
    return node(name, pos, (120, 120), [{"component": "Red3GuideHand", "hand": "Hand",
                                         "startPos": "Start", "endPos": "End"}],
                [node("Start", (0, 0), (10, 10)), node("End", (30, -30), (10, 10)),
                 node("Hand", (0, 0), (70, 70), [image("shape:circle", "#FFE0B2")],
                      [label("Finger", "☝", (0, 0), (70, 70), 44, color="#8D6E63")],
                      active=False)], active=active)


def write(layout):
    path = os.path.join(OUT, layout["name"] + ".layout")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(layout, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- reward pop-up ----
def reward_window():
    panel = node("Panel", (0, 0), (600, 640), [image("shape:roundrect?r=32", "#E53935")], [
        label("Title", "恭喜获得", (0, -200), (560, 70), 44, color="#FFF3C4", bold=True),
        label("MoneyNum", "", (0, 40), (560, 110), 72, color="#FFE94D", bold=True),
        button("DoubleBtn", "", (0, -150), (420, 100), "#FFC107", 34, label_name="Label",
               text_color="#7A2A00"),
        button("NormalCloseBtn", "开心收下", (0, -150), (420, 100), "#FFC107", 36,
               text_color="#7A2A00"),
        close_x("DelayCloseBtn", (250, 290), 56),
    ])
    ad = node("AdRect", (0, -420), (640, 300), [image(None, "#00000000")])
    write(window("Red3GetRedPacketRewardWindow", {
        "moneyNum": "/Panel/MoneyNum", "doubleBtn": "/Panel/DoubleBtn",
        "doubleText": "/Panel/DoubleBtn/Label", "normalCloseBtn": "/Panel/NormalCloseBtn",
        "DelayCloseBtn": "/Panel/DelayCloseBtn", "adRect": "/AdRect", "allParent": "/Panel",
        "title": "/Panel/Title"}, [panel, ad]))


# ---- the base window with its planes ----
def icon_plane(name, comp, pos, caption):
    return node(name, pos, (130, 160), anchor=(0, 1), pivot=(0, 1), comps=[{
        "component": comp, "mainBtn": "MainBtn", "UnLockSprite": "shape:roundrect?r=24",
        "lockSprite": "shape:roundrect?r=24", "lockTips": "MainBtn/LockTips",
        "unlockMaskObj": "UnlockMask", "unlockIcon": "UnlockMask/Icon"}], children=[
        node("MainBtn", (0, 10), (120, 120),
             [image("shape:roundrect?r=24", "#FF7043", raycast=True), {"component": "Button"}],
             [label("Caption", caption, (0, 10), (120, 60), 30, bold=True),
              label("LockTips", "", (0, -45), (120, 40), 22, color="#FFF9C4")], active=False),
        node("UnlockMask", (0, 0), (130, 130), [image(None, "#00000000")],
             [node("Icon", (0, 0), (120, 120), [image("shape:roundrect?r=24", "#FFD54F")])],
             active=False),
    ])


def tip_item(name, tip_type, y):
    return node(name, (0, y), (10, 10), [{
        "component": "Red3ImageTipsItem", "tipsObj": "TipsObj", "desc": "TipsObj/Desc",
        "_red3ImageTipType": tip_type, "animStartPos": "Start", "animEndPos": "End"}], [
        node("Start", (-560, 0), (10, 10)), node("End", (-150, 0), (10, 10)),
        node("TipsObj", (-560, 0), (420, 70), [image("shape:roundrect?r=35", "#000000B0")],
             [label("Desc", "", (0, 0), (400, 60), 26)], active=False)])


def auto_window():
    content = node("Content", stretch=True, children=[
        {"name": "TopBars",
         "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                  "anchoredPosition": [0, -106], "sizeDelta": [-32, 76]},
         "children": [
            {"name": "CashTop", "prefab": "Prefabs/Red2CashTopPlane",
             "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                      "anchoredPosition": [16, 0], "sizeDelta": [320, 76]}},
            {"name": "GoldTop", "prefab": "Prefabs/Red2GoldTopPlane",
             "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5],
                      "anchoredPosition": [-16, 0], "sizeDelta": [300, 76]}}]},
        icon_plane("Red388IconPlane", "Red388IconPlane", (11, -190), "88元"),
        icon_plane("Red3100IconPlane", "Red3100IconPlane", (11, -360), "100元"),
        node("Red3CountDownRedPlane", (-11, -190), (130, 170), anchor=(1, 1), pivot=(1, 1),
             comps=[{
            "component": "Red3CountDownRedPlane", "allObj": "AllObj", "mainBtn": "AllObj/MainBtn",
            "remainTimeText": "AllObj/RemainTime", "handTips": "AllObj/HandTips",
            "lockTips": "AllObj/LockTips", "unLockSprite": "shape:roundrect?r=24",
            "lockSprite": "shape:roundrect?r=24"}], children=[
            node("AllObj", (0, 0), (130, 170), children=[
                node("MainBtn", (0, 20), (120, 120),
                     [image("shape:roundrect?r=24", "#E53935", raycast=True),
                      {"component": "Button"}],
                     [label("Caption", "红包", (0, 0), (120, 60), 32, bold=True)]),
                label("RemainTime", "", (0, -62), (130, 36), 24),
                label("LockTips", "", (0, -62), (130, 36), 22, color="#FFF9C4"),
                guide_hand("HandTips", (40, -20), active=False)], active=False)]),
        node("Red3888CheckPlane", (0, 0), (10, 10), [{"component": "Red3888CheckPlane"}]),
        node("ImageTips", (0, 40), (10, 10), anchor=(1, 0.5),
             children=[tip_item("Tips88", 0, 0), tip_item("Tips100", 1, -90)]),
        node("GamePassBtn", (16, 16), (120, 56), anchor=(0, 0), pivot=(0, 0),
             comps=[image("shape:roundrect?r=20", "#43A047", raycast=True),
                    {"component": "Button"}],
             children=[label("Label", "下一关", (0, 0), (120, 56), 26, bold=True)]),
    ])
    write(window("Red3AutoWindow", {"gamePassBtn": "/Content/GamePassBtn"}, [content],
                 priority=0, mask=False, anim=False))


# ---- player info, head info, account deletion ----
def player_windows():
    panel = node("Panel", (0, 0), (620, 760), [image("shape:roundrect?r=28", "#FFF8EC")], [
        label("Title", "个人信息", (0, 330), (560, 70), 40, color="#5D4037", bold=True),
        node("HeadIconBtn", (0, 190), (150, 150),
             [image("shape:circle", "#FFCC80", raycast=True), {"component": "Button"}],
             [node("Icon", (0, 0), (140, 140), [image("shape:circle", "#FFFFFF")])]),
        label("PlayerName", "", (0, 80), (560, 50), 34, color="#5D4037"),
        label("PlayerId", "", (0, 30), (560, 40), 28, color="#8D6E63"),
        button("XieyiBtn", "用户协议", (-150, -80), (250, 80), "#FFB300", 30),
        button("ZhenceBtn", "隐私政策", (150, -80), (250, 80), "#FFB300", 30),
        node("AboutUs", (0, -180), (250, 80),
             children=[button("AboutUsBtn", "关于我们", (0, 0), (250, 80), "#FFB300", 30)]),
        button("LoginBtn", "微信登录", (0, -290), (360, 90), "#43A047", 34),
        close_x("CloseBtn", (270, 340)),
    ])
    write(window("Red3PlayerInfoWindow", {
        "playerNameText": "/Panel/PlayerName", "playerIconImg": "/Panel/HeadIconBtn/Icon",
        "playerIdText": "/Panel/PlayerId", "xieyiBtn": "/Panel/XieyiBtn",
        "zhenceBtn": "/Panel/ZhenceBtn", "aboutUsBtn": "/Panel/AboutUs/AboutUsBtn",
        "loginBtn": "/Panel/LoginBtn", "closeBtn": "/Panel/CloseBtn",
        "headIconBtn": "/Panel/HeadIconBtn"}, [panel], priority=50))

    panel = node("Panel", (0, 0), (600, 560), [image("shape:roundrect?r=28", "#FFF8EC")], [
        node("HeadIcon", (0, 130), (160, 160), [image("shape:circle", "#FFCC80")]),
        label("PlayerName", "", (0, 0), (540, 50), 34, color="#5D4037"),
        button("LogoutBtn", "注销账号", (0, -150), (320, 90), "#E53935", 32),
        close_x("CloseBtn", (260, 240)),
    ])
    write(window("Red3PlayerHeadInfoWindow", {
        "closeBtn": "/Panel/CloseBtn", "logoutBtn": "/Panel/LogoutBtn",
        "headIcon": "/Panel/HeadIcon", "playerName": "/Panel/PlayerName"}, [panel], priority=60))

    panel = node("Panel", (0, 0), (640, 900), [image("shape:roundrect?r=28", "#FFF8EC")], [
        label("Title", "", (0, 400), (580, 70), 36, color="#5D4037", bold=True),
        node("Desc", (0, 60), (580, 560), [text("", 24, "#5D4037", "UpperLeft")]),
        node("AgreeToggle", (-250, -260), (56, 56),
             [image("shape:roundrect?r=8", "#FFFFFF", raycast=True),
              {"component": "Toggle", "isOn": False, "graphic": "Check"}],
             [node("Check", (0, 0), (40, 40), [image("shape:roundrect?r=6", "#43A047")])]),
        node("XieyiBtn", (40, -260), (480, 60), [image(None, "#00000000", raycast=True),
                                                 {"component": "Button"}],
             [node("XieyiText", (0, 0), (480, 60), [text("", 26, "#427EC6", "MiddleLeft")])]),
        button("ConfirmBtn", "确认注销", (-150, -370), (250, 90), "#E53935", 32),
        button("CancelBtn", "取消", (150, -370), (250, 90), "#9E9E9E", 32),
    ])
    write(window("Red3LogoutWindow", {
        "title": "/Panel/Title", "desc": "/Panel/Desc", "agreeToggle": "/Panel/AgreeToggle",
        "xieyiBtn": "/Panel/XieyiBtn", "xieyiText": "/Panel/XieyiBtn/XieyiText",
        "confirmBtn": "/Panel/ConfirmBtn", "cancelBtn": "/Panel/CancelBtn"}, [panel],
        priority=70))


# ---- lamp wheels ----
RING = 8  # cells, clockwise from the top left


def cell_positions(count, half_w=200, half_h=200):
    # Around a square: 3 along the top, 1 right, 3 along the bottom, 1 left.
    return [(-half_w, half_h), (0, half_h), (half_w, half_h), (half_w, 0),
            (half_w, -half_h), (0, -half_h), (-half_w, -half_h), (-half_w, 0)][:count]


def wheel_cells(comp, with_tips):
    cells = []
    for i, (x, y) in enumerate(cell_positions(RING)):
        fields = {"component": comp, "icon": "Icon", "frameAnim": "Frame", "desc": "Desc"}
        kids = [node("Frame", (0, 0), (184, 184), [image("shape:ring?w=10", "#FFEB3B")],
                     active=False),
                node("Icon", (0, 20), (80, 80), [image("shape:roundrect?r=14", "#FFFFFF")]),
                label("Desc", "", (0, -55), (170, 40), 24, color="#7A2A00")]
        if with_tips:
            fields["tips"] = "Tips"
            kids.append(node("Tips", (50, 70), (80, 36), [image("shape:roundrect?r=18", "#43A047")],
                             [label("Text", "微信", (0, 0), (80, 36), 20)], active=False))
        cells.append(node("Cell%d" % i, (x, y), (170, 170),
                          [image("shape:roundrect?r=20", "#FFF3E0"), fields], kids))
    return node("RewardList", (0, 0), (600, 600), children=cells)


def lamps(count=20, radius=300):
    items = []
    for i in range(count):
        a = 2 * math.pi * i / count
        items.append(node("Lamp%d" % i, (round(radius * math.cos(a)), round(radius * math.sin(a))),
                          (26, 26), [image("shape:circle", "#FFFFFF")]))
    return node("LightList", (0, 0), (10, 10), children=items)


LIGHT = "shape:circle?fill=#FFEB3B"
NO_LIGHT = "shape:circle?fill=#8D6E63"


def wheel88():
    ring = node("Ring", (0, 60), (660, 660), [image("shape:roundrect?r=40", "#C62828")], [
        lamps(), wheel_cells("Red3Wheel88Item", True),
        node("Center", (0, 0), (220, 220), children=[
            button("StartBtn", "", (0, 15), (200, 120), "#FFC107", 32, label_name="Tips",
                   text_color="#7A2A00"),
            label("LotteryCount", "", (0, -80), (220, 40), 24, color="#007F97")]),
    ])
    panel = node("Panel", (0, 0), (720, 1100), children=[
        label("Title", "88元现金大抽奖", (0, 500), (600, 80), 48, color="#FFE94D", bold=True),
        button("CashBtn", "", (0, 420), (520, 70), "#FF7043", 28, label_name="Balance"),
        label("RemainTime", "", (0, 360), (600, 40), 26, color="#FFF3C4"),
        ring,
        button("GoGetCountBtn", "领取抽奖次数", (0, -380), (360, 90), "#43A047", 32),
        guide_hand("GuideHand", (60, 20)),
        close_x("CloseBtn", (300, 520)),
    ])
    write(window("Red3Get88Window", {
        "closeBtn": "/Panel/CloseBtn", "startBtn": "/Panel/Ring/Center/StartBtn",
        "cashBtn": "/Panel/CashBtn", "goGetCountBtn": "/Panel/GoGetCountBtn",
        "lightSprite": LIGHT, "noLightSprite": NO_LIGHT, "lightList": "/Panel/Ring/LightList",
        "rewardList": "/Panel/Ring/RewardList", "balanceText": "/Panel/CashBtn/Balance",
        "remainTimeText": "/Panel/RemainTime",
        "lotteryCountText": "/Panel/Ring/Center/LotteryCount",
        "lotteryCountTipsText": "/Panel/Ring/Center/StartBtn/Tips",
        "red3GuideHand": "/Panel/GuideHand"}, [panel], priority=50))


def wheel100():
    ring = node("Ring", (0, 80), (660, 660), [image("shape:roundrect?r=40", "#6A1B9A")], [
        lamps(), wheel_cells("Red3Wheel100Item", False),
        node("Center", (0, 0), (220, 220), children=[
            button("StartBtn", "", (0, 0), (200, 120), "#FFC107", 32, label_name="Tips",
                   text_color="#7A2A00")]),
    ])
    bar = node("Progress", (0, 390), (560, 44), [image("shape:roundrect?r=22", "#00000066")], [
        node("Fill", (0, 0), (556, 40), [image("shape:roundrect?r=20", "#FFD54F", type="Filled",
                                               fillMethod="Horizontal", fillOrigin=0)]),
        label("Text", "", (0, 0), (556, 40), 26, bold=True)])
    panel = node("Panel", (0, 0), (720, 1100), children=[
        label("Title", "100元幸运大抽奖", (0, 500), (600, 80), 48, color="#FFE94D", bold=True),
        label("RemainTime", "", (0, 440), (600, 40), 26, color="#FFF3C4"),
        bar, ring,
        node("CountTips", (0, -370), (640, 100), [text("", 24, "#FFFFFF")]),
        guide_hand("GuideHand", (60, 40)),
        close_x("CloseBtn", (300, 520)),
    ])
    write(window("Red3Get100Window", {
        "closeBtn": "/Panel/CloseBtn", "startBtn": "/Panel/Ring/Center/StartBtn",
        "rewardList": "/Panel/Ring/RewardList", "lightList": "/Panel/Ring/LightList",
        "lightSprite": LIGHT, "noLightSprite": NO_LIGHT, "countTips": "/Panel/CountTips",
        "progressValue": "/Panel/Progress/Fill", "progressText": "/Panel/Progress/Text",
        "remainTimeText": "/Panel/RemainTime", "startBtnTips": "/Panel/Ring/Center/StartBtn/Tips",
        "guideHand": "/Panel/GuideHand"}, [panel], priority=50))


def ten_reward():
    items = []
    for i in range(10):
        x = -220 + (i % 5) * 110
        y = 60 - (i // 5) * 150
        items.append(node("Item%d" % i, (x, y), (100, 130),
                          [{"component": "Reward3Get100RewardItem", "icon": "Icon", "desc": "Desc"}],
                          [node("Icon", (0, 20), (80, 80), [image("shape:roundrect?r=14", "#FFFFFF")]),
                           label("Desc", "", (0, -45), (110, 40), 20, color="#FFF3C4")]))
    panel = node("Panel", (0, 0), (640, 620), [image("shape:roundrect?r=32", "#E53935")], [
        label("Title", "恭喜获得", (0, 240), (560, 70), 44, color="#FFF3C4", bold=True),
        node("RewardList", (0, 20), (600, 320), children=items),
        button("ConfirmBtn", "确定", (0, -230), (320, 90), "#FFC107", 34, text_color="#7A2A00"),
    ])
    write(window("Red3GetTenRewardWindow", {"confirmBtn": "/Panel/ConfirmBtn",
                                            "rewardList": "/Panel/RewardList"}, [panel],
                 priority=60))


# ---- slot machine ----
ITEM_H = 120
STRIP = 5  # items per reel


def reel(name, x):
    items = [node("Num%d" % i, (0, (STRIP - 3 - i) * ITEM_H), (120, ITEM_H),
                  [{"component": "Red3TigerNumRotateItem", "numIcon": "Icon", "numText": "Text"}],
                  [node("Icon", (0, 0), (110, 110), [image("shape:roundrect?r=8", "#FFFFFF")]),
                   label("Text", "?", (0, 0), (110, 110), 72, color="#C62828", bold=True)])
             for i in range(STRIP)]
    curve = {"keys": [[0.1, 0.4, 0, 4], [0.4, 1.6, 0, 0], [1.1, 0.25, -1, 0]]}
    strip = node("Strip", (0, ITEM_H), (120, STRIP * ITEM_H), [{
        "component": "Red3TigerNumRotate", "_animationCurve": curve,
        "moveChild": ["Num%d" % i for i in range(STRIP)], "isSmallToBig": True}], items)
    return node(name, (x, 0), (130, ITEM_H), [image("shape:roundrect?r=10", "#FFF8E1"),
                                              {"component": "RectMask2D"}], [strip])


def tiger_window():
    delay = node("DelayCloseBtn", (300, 480), (64, 64), [{
        "component": "RedPacketDelayCloseBtn", "allCloseObj": "All", "numCount": "All/Count",
        "closeBtn": "All/CloseBtn"}], [
        node("All", (0, 0), (64, 64), children=[label("Count", "3", (0, 0), (64, 64), 36),
                                                 close_x("CloseBtn", (0, 0))])])
    machine = node("Machine", (0, 60), (560, 420), [image("shape:roundrect?r=40", "#C62828")], [
        lamps(16, 250),
        node("Reels", (0, 40), (460, 140), [image("shape:roundrect?r=16", "#5D1A1A")], [
            reel("Units", -150), label("Dot", ".", (-75, -20), (30, 60), 60, bold=True),
            reel("Tenths", 0), reel("Hundredths", 150)]),
        label("Yuan", "元", (250, 40), (60, 60), 40, bold=True),
    ])
    panel = node("Panel", (0, 0), (720, 1100), children=[
        label("Title", "幸运老虎机", (0, 380), (600, 80), 48, color="#FFE94D", bold=True),
        machine,
        button("StartBtn", "开始", (0, -260), (320, 110), "#FFC107", 40, text_color="#7A2A00"),
        node("FlyStart", (0, 100), (10, 10)),
        delay,
    ])
    write(window("Red3TigerWheelWindow", {
        "FirstRotateItem": "/Panel/Machine/Reels/Units/Strip",
        "SecondRotateItem": "/Panel/Machine/Reels/Tenths/Strip",
        "ThirdRotateItem": "/Panel/Machine/Reels/Hundredths/Strip",
        "startBtn": "/Panel/StartBtn", "DelayCloseBtn": "/Panel/DelayCloseBtn",
        "lightList": "/Panel/Machine/LightList", "lightSprite": LIGHT, "noLightSprite": NO_LIGHT,
        "redPacketFlyStartPos": "/Panel/FlyStart"}, [panel], priority=50))


# ---- native-ad window: closable after a three-second count ----
def force_native_window():
    delay = node("DelayCloseBtn", (250, 330), (64, 64), [{
        "component": "RedPacketDelayCloseBtn", "allCloseObj": "All", "numCount": "All/Count",
        "closeBtn": "All/CloseBtn"}], [
        node("All", (0, 0), (64, 64), children=[label("Count", "3", (0, 0), (64, 64), 36),
                                                 close_x("CloseBtn", (0, 0))])])
    panel = node("Panel", (0, 0), (600, 720), [image("shape:roundrect?r=32", "#FFF8E1")], [
        node("AdRect", (0, -20), (560, 600)),
        delay,
    ])
    write(window("Red3ForceNativeWindow", {"adRect": "/Panel/AdRect",
                                           "closeBtn": "/Panel/DelayCloseBtn"}, [panel]))


if __name__ == "__main__":
    reward_window()
    auto_window()
    player_windows()
    wheel88()
    wheel100()
    ten_reward()
    tiger_window()
    force_native_window()
