#!/usr/bin/env python3
"""Writes the strategy-"D" window layouts (assets/Resources/UI/Red4*.layout).

Run from the repository root after changing a window's controls; the C++ controllers name the
paths used here.
"""
import json
import os

OUT = os.path.join("assets", "Resources", "UI")


def rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 100), pivot=None):
    r = {"anchorMin": list(amin), "anchorMax": list(amax or amin),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def at(x, y, w, h):
    return rect((0.5, 0.5), None, (x, y), (w, h))


FULL = rect((0, 0), (1, 1), (0, 0), (0, 0))


def node(name, r, comps=(), children=(), active=True):
    n = {"name": name, "rect": r}
    if not active:
        n["active"] = False
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def img(color, sprite="shape:roundrect?r=20", raycast=True, **extra):
    c = {"component": "Image", "sprite": sprite, "type": "Sliced", "color": color}
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def txt(t, size=30, color="#5A2A12", bold=False, align="MiddleCenter"):
    c = {"component": "Text", "text": t, "fontSize": size, "color": color,
         "alignment": align, "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    return c


def label(name, t, r=FULL, size=30, color="#5A2A12", bold=False, extra=()):
    return node(name, r, [txt(t, size, color, bold)] + list(extra))


def button(name, r, t="", color="#E53935", size=30, tcolor="#FFF3C4", children=()):
    kids = [label("Label", t, size=size, color=tcolor, bold=True)] if t else []
    return node(name, r, [img(color), {"component": "Button"}], kids + list(children))


def window(name, ctrl, panel_children, size=(600, 760), priority=40, panel_color="#FFF8EC",
           extra_roots=()):
    ctrl = dict(ctrl)
    ctrl.update({"component": name + "Ctrl", "WindowPriority": priority,
                 "WindowOpenAnim": "Scale", "OpenAnimTime": 0.25,
                 "WindowCloseAnim": "Scale", "CloseAnimTime": 0.2,
                 "m_UseMask": True, "m_MaskAlpha": 0.75})
    return {"name": name, "rect": FULL,
            "components": [{"component": "Canvas"},
                           {"component": "CanvasScaler", "referenceResolution": [720, 1280],
                            "matchWidthOrHeight": 0.5},
                           ctrl],
            "children": [node("Panel", at(0, 0, *size), [img(panel_color, "shape:roundrect?r=28")],
                              panel_children)] + list(extra_roots)}


def close_x(x, y):
    return button("CloseBtn", at(x, y, 64, 64), "×", "#00000033", 40, "#FFFFFF")


def title(t, y, w=500):
    return label("Title", t, at(0, y, w, 60), 40, "#C84228", True)


def vlist(name, r, spacing=12):
    """A scrolling list: the rows go under <name>/Content."""
    content = node("Content", rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)), [
        {"component": "VerticalLayoutGroup", "spacing": spacing, "childControlHeight": False,
         "childControlWidth": True, "childForceExpandHeight": False,
         "childForceExpandWidth": True},
        {"component": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    return node(name, r, [{"component": "RectMask2D"},
                          {"component": "ScrollRect", "content": "Content", "horizontal": False,
                           "movementType": "Clamped"}], [content])


def write(layout):
    path = os.path.join(OUT, layout["name"] + ".layout")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(layout, f, ensure_ascii=False, indent=1)
        f.write("\n")


def get_cash_reward():
    return window("Red4GetCashRewardWindow", {
        "redMoneyText": "/Panel/RedMoney", "closeBtn": "/Panel/CloseBtn",
        "closeDesc": "/Panel/CloseBtn/Desc", "doubleBtn": "/Panel/DoubleBtn",
        "doubleDesc": "/Panel/DoubleBtn/Label", "balanceText": "/Panel/Balance",
        "guideHand": "/Panel/DoubleBtn/GuideHand"}, [
        title("恭喜获得", 300),
        node("Packet", at(0, 130, 200, 220), [img("#E53935", "shape:roundrect?r=24", False)]),
        label("RedMoney", "+0.00元", at(0, -30, 520, 80), 56, "#E53935", True),
        label("Balance", "余额 0.00元", at(0, -100, 520, 44), 28, "#8A5A3C"),
        button("DoubleBtn", at(0, -200, 380, 96), "3倍领取", "#FF7A1A", 38, children=[
            node("GuideHand", at(150, -40, 60, 60),
                 [img("#FFD54F", "shape:circle", False)])]),
        node("CloseBtn", at(0, -300, 300, 60), [img("#00000000"), {"component": "Button"}],
             [label("Desc", "直接领取", size=28, color="#8A5A3C")]),
    ], priority=50)


def small_get_reward():
    return window("Red4SmallGetRewardWindow", {
        "closeBtn": "/Panel/CloseBtn", "getBtn": "/Panel/GetBtn",
        "redRewardObj": "/Panel/RedReward", "redRewardNum": "/Panel/RedReward/Num",
        "fuLiRewardObj": "/Panel/FuLiReward", "fuLiRewardNum": "/Panel/FuLiReward/Num"}, [
        title("任务奖励", 220),
        node("RedReward", at(0, 90, 460, 80), [img("#FFE6E1", raycast=False)],
             [label("Num", "+0.00元", size=44, color="#E53935", bold=True)]),
        node("FuLiReward", at(0, -10, 460, 80), [img("#FFF2CC", raycast=False)],
             [label("Num", "+0福利值", size=40, color="#C77800", bold=True)]),
        button("GetBtn", at(0, -140, 360, 90), "双倍领取", "#FF7A1A", 36),
        close_x(250, 250),
    ], size=(580, 560), priority=50)


def luck_packet():
    return window("Red4LuckPacketWindow", {
        "openBtn": "/Panel/OpenBtn", "closeBtn": "/Panel/CloseBtn"}, [
        title("幸运红包", 280),
        node("Packet", at(0, 60, 300, 340), [img("#E53935", "shape:roundrect?r=30", False)],
             [label("Tips", "看视频开红包", at(0, 100, 280, 50), 30, "#FFF3C4", True)]),
        button("OpenBtn", at(0, 40, 160, 160), "開", "#FFC107", 60, "#C62828"),
        close_x(260, 340),
    ], size=(600, 760), panel_color="#00000000")


def sign_window():
    day = node("Day", rect((0, 0.5), None, (0, 0), (96, 150)), [
        {"component": "Red4Sign7ListItem", "title": "Title", "desc": "Desc",
         "dayOutline": "Title", "icon": "Icon", "haveSignImg": "Signed", "bg": "Bg",
         "currDaySprite": "Bg",
         "showRewardImg": ["shape:roundrect?r=10", "shape:circle", "shape:roundrect?r=30"]},
        img("#FFF1DD", raycast=False)], [
        node("Bg", FULL, [img("#FFD54F", raycast=False)], active=False),
        node("Title", at(0, 52, 96, 36), [txt("第1天", 22, "#FFFFFF", True),
                                          {"component": "Outline", "effectColor": "#115A97",
                                           "effectDistance": [2, -2]}]),
        node("Icon", at(0, 8, 54, 54), [img("#E53935", raycast=False)]),
        label("Desc", "0元", at(0, -46, 96, 32), 22, "#C84228", True),
        node("Signed", at(0, 8, 80, 80), [img("#00000066", "shape:circle", False)],
             [label("Mark", "✓", size=44, color="#FFFFFF", bold=True)], active=False),
    ])
    days = []
    for i in range(7):
        d = json.loads(json.dumps(day))
        d["name"] = "Day%d" % (i + 1)
        days.append(d)
    return window("Red4SignWindow", {
        "sign1Title": "/Panel/Sign1/Title", "sign1Desc": "/Panel/Sign1/Desc",
        "sign1Btn": "/Panel/Sign1/Btn", "sign1BtnText": "/Panel/Sign1/Btn/Label",
        "sign2Title": "/Panel/Sign2/Title", "sign2ListView": "/Panel/Sign2/List",
        "sign2Btn": "/Panel/Sign2/Btn", "sign2BtnText": "/Panel/Sign2/Btn/Label",
        "closeBtn": "/Panel/CloseBtn", "noSignImg": "shape:roundrect?r=20",
        "haveSignImg": "shape:roundrect?r=6"}, [
        title("每日签到", 440),
        node("Sign1", at(0, 220, 620, 330), [img("#FFEFE0", raycast=False)], [
            label("Title", "10天签到", at(0, 130, 400, 50), 34, "#C84228", True),
            node("Desc", at(0, 30, 580, 140), [txt("", 40, "#5A2A12", True)]),
            button("Btn", at(0, -110, 300, 80), "签到", "#E53935", 34),
        ]),
        node("Sign2", at(0, -170, 680, 400), [img("#FFEFE0", raycast=False)], [
            label("Title", "7天签到", at(0, 160, 400, 50), 34, "#C84228", True),
            node("List", at(0, 20, 670, 160), [
                {"component": "HorizontalLayoutGroup", "spacing": 0,
                 "childControlWidth": False, "childControlHeight": False,
                 "childForceExpandWidth": False, "childForceExpandHeight": False,
                 "childAlignment": "MiddleCenter"}], days),
            button("Btn", at(0, -140, 300, 80), "签到", "#E53935", 34),
        ]),
        close_x(320, 450),
    ], size=(700, 980))


def fuli_window():
    item = node("ItemTemplate", rect((0, 1), (1, 1), (0, 0), (0, 96), (0.5, 1)), [
        {"component": "Red4FuLiItem", "levelLimit": "Level/Num", "cashBtn": "CashBtn",
         "cashNum": "CashBtn/Num", "RedPoint": "CashBtn/RedPoint",
         "normalStateImg": "shape:roundrect?r=20", "haveCashStateImg": "shape:roundrect?r=6"},
        img("#FFF1DD", raycast=False)], [
        node("Level", rect((0, 0.5), None, (90, 0), (150, 70)), [img("#FFD54F", raycast=False)],
             [label("Caption", "等级", at(-30, 0, 70, 40), 24, "#8A5A3C"),
              label("Num", "1", at(35, 0, 60, 50), 34, "#C84228", True)]),
        node("CashBtn", rect((1, 0.5), None, (-130, 0), (220, 70)),
             [img("#E53935"), {"component": "Button"}],
             [label("Num", "提现0元", size=28, color="#FFF3C4", bold=True),
              node("RedPoint", at(100, 28, 22, 22), [img("#FF1744", "shape:circle", False)],
                   active=False)]),
    ])
    lst = vlist("List", at(0, -40, 620, 420))
    lst["children"][0]["children"] = [item]
    return window("Red4FuLiWindow", {
        "topPlayerLevel": "/Panel/Top/Level/Num", "topProgressValue": "/Panel/Top/Bar/Fill",
        "topProgressText": "/Panel/Top/Bar/Text", "topProgressDesc1": "/Panel/Top/Desc1",
        "topProgressDesc2": "/Panel/Top/Desc2",
        "fuLiListItemClone": "/Panel/List/Content/ItemTemplate",
        "fuLiListView": "/Panel/List", "closeBtn": "/Panel/CloseBtn",
        "getOneBtn": "/Panel/GetOneBtn", "getOneRemainText": "/Panel/GetOneBtn/Remain",
        "watchAdBtn": "/Panel/WatchAdBtn", "watchAdRemainText": "/Panel/WatchAdBtn/Remain"}, [
        title("福利中心", 450),
        node("Top", at(0, 300, 620, 220), [img("#FFEFE0", raycast=False)], [
            node("Level", at(-230, 40, 130, 110), [img("#FFC107", "shape:circle", False)],
                 [label("Num", "0", size=56, color="#FFFFFF", bold=True)]),
            node("Bar", at(70, 60, 400, 40), [img("#F3D9C6", raycast=False)], [
                node("Fill", FULL, [img("#FF7A1A", "shape:roundrect?r=20", False,
                                        type="Filled", fillMethod="Horizontal", fillAmount=0)]),
                label("Text", "0/0", size=26, color="#FFFFFF", bold=True)]),
            label("Desc1", "收集0", at(-20, 0, 220, 40), 26, "#8A5A3C"),
            label("Desc2", "即可升级,还差0", at(150, 0, 300, 40), 26, "#C84228"),
            label("Hint", "福利值升级即可提现", at(0, -70, 560, 40), 24, "#8A5A3C"),
        ]),
        lst,
        button("GetOneBtn", at(-160, -340, 280, 110), "领取福利", "#FF7A1A", 32, children=[
            label("Remain", "今日剩余0次", at(0, -70, 280, 36), 24, "#8A5A3C")]),
        button("WatchAdBtn", at(160, -340, 280, 110), "看视频领福利", "#E53935", 30, children=[
            label("Remain", "今日剩余0次", at(0, -70, 280, 36), 24, "#8A5A3C")]),
        close_x(300, 460),
    ], size=(680, 1000))


def fuli_reward():
    return window("Red4FuliRewardWindow", {
        "currShowNum": "/Panel/CurrNum", "doubleShowNum": "/Panel/DoubleBtn/Label",
        "doubleGetBtn": "/Panel/DoubleBtn", "closeBtn": "/Panel/CloseBtn"}, [
        title("获得福利值", 190),
        label("CurrNum", "+0", at(0, 60, 400, 90), 64, "#C77800", True),
        button("DoubleBtn", at(0, -90, 340, 90), "领取0", "#FF7A1A", 34),
        close_x(230, 210),
    ], size=(540, 500), priority=50)


def task_window():
    item = node("ItemTemplate", rect((0, 1), (1, 1), (0, 0), (0, 130), (0.5, 1)), [
        {"component": "Red4SmallTaskItem", "title": "Title", "progressBg": "Progress",
         "progressValue": "Progress/Fill", "progressText": "Progress/Text",
         "getRewardBtn": "GetBtn", "cantGetRewardBtn": "CantGetBtn",
         "getCashChanceIcon": "CashChance", "haveGetRewardImg": "Claimed",
         "redIcon": "shape:roundrect?r=8", "goldIcon": "shape:circle",
         "rewardIcon": "Reward/Icon", "RedRewardObj": "Reward", "rewardText": "Reward/Num",
         "FuLiRewardObj": "FuLi", "fuliRewardNum": "FuLi/Num"},
        img("#FFF1DD", raycast=False)], [
        node("Title", rect((0, 1), None, (20, -14), (380, 40), (0, 1)),
             [dict(txt("", 26, "#5A2A12", True, "MiddleLeft"), richText=True)]),
        node("Progress", rect((0, 0), None, (20, 24), (300, 26), (0, 0)),
             [img("#F3D9C6", raycast=False)], [
                 node("Fill", FULL, [img("#4CAF50", "shape:roundrect?r=13", False,
                                         type="Filled", fillMethod="Horizontal")]),
                 label("Text", "0/0", size=20, color="#FFFFFF", bold=True)]),
        node("Reward", rect((0, 0.5), None, (440, 10), (140, 40)), [], [
            node("Icon", at(-50, 0, 32, 32), [img("#E53935", raycast=False)]),
            label("Num", "0元", at(20, 0, 100, 40), 24, "#E53935", True)]),
        node("FuLi", rect((0, 0.5), None, (440, -30), (140, 36)), [], [
            label("Num", "0点", size=22, color="#C77800", bold=True)]),
        node("CashChance", rect((0, 1), None, (400, -20), (40, 28), (0, 1)),
             [img("#FF1744", raycast=False)],
             [label("Label", "提", size=18, color="#FFFFFF", bold=True)]),
        button("GetBtn", rect((1, 0.5), None, (-80, 0), (130, 60)), "领取", "#E53935", 26),
        button("CantGetBtn", rect((1, 0.5), None, (-80, 0), (130, 60)), "未完成", "#BDBDBD",
               26),
        node("Claimed", rect((1, 0.5), None, (-80, 0), (130, 60)),
             [img("#00000022", raycast=False)],
             [label("Label", "已领取", size=26, color="#8A5A3C", bold=True)]),
    ], active=False)
    return window("Red4SmallTaskWindow", {
        "task1Title": "/Panel/Tab1Btn/Label", "task1Btn": "/Panel/Tab1Btn",
        "task1Plane": "/Panel/Plane1", "task1List": "/Panel/Plane1/List/Content",
        "task2Title": "/Panel/Tab2Btn/Label", "task2Btn": "/Panel/Tab2Btn",
        "task2Plane": "/Panel/Plane2", "task2List": "/Panel/Plane2/List/Content",
        "beCloneRed2TaskItem": "/Panel/ItemTemplate", "closeBtn": "/Panel/CloseBtn",
        "titleButtonChoseImg": "shape:roundrect?r=20",
        "titleButtonNoChoseImg": "shape:roundrect?r=8"}, [
        title("任务中心", 440),
        button("Tab1Btn", at(-150, 360, 260, 70), "猜歌任务", "#FFD54F", 30),
        button("Tab2Btn", at(150, 360, 260, 70), "每日任务", "#FFD54F", 30),
        node("Plane1", at(0, -60, 640, 760), [], [vlist("List", FULL)]),
        node("Plane2", at(0, -60, 640, 760), [], [vlist("List", FULL)], active=False),
        item,
        close_x(310, 450),
    ], size=(680, 1000))


def entry(model, name, text, y, extra=None, btn_children=()):
    comp = {"component": model, "mainBtn": "Btn"}
    comp.update(extra or {})
    return node(model, rect((1, 1), None, (-76, y), (120, 120), (0.5, 0.5)), [comp], [
        button("Btn", FULL, "", "#E53935", children=[
            node("Icon", at(0, 14, 56, 56), [img("#FFD54F", raycast=False)]),
            label("Label", text, rect((0, 0), (1, 0), (0, 6), (0, 34), (0.5, 0)), 24,
                  "#FFF3C4", True)] + list(btn_children))])


def auto_window():
    cash_tips = node("Red4CashTipsModel", rect((0, 1), None, (76, -250), (120, 120)), [
        {"component": "Red4CashTipsModel", "mainBtn": "Btn", "itemList": "Btn/Items",
         "cash1Img": "shape:roundrect?r=12", "cash2Img": "shape:roundrect?r=18",
         "cash3Img": "shape:roundrect?r=24"}], [
        node("Btn", FULL, [img("#00000000"), {"component": "Button"}], [
            node("Items", FULL, [], [
                node("CashTipsItem", FULL, [
                    {"component": "Red4CashTipsItem", "mainImg": "Img", "clickBtn": "Img",
                     "red3GuideHand": "GuideHand"}], [
                    node("Img", FULL, [img("#FF7A1A"), {"component": "Button"}],
                         [label("Label", "提现", size=30, color="#FFFFFF", bold=True)]),
                    node("GuideHand", at(40, -40, 50, 50),
                         [img("#FFD54F", "shape:circle", False)], active=False)])])])])
    return {"name": "Red4AutoWindow", "rect": FULL,
            "components": [{"component": "Canvas"},
                           {"component": "CanvasScaler", "referenceResolution": [720, 1280],
                            "matchWidthOrHeight": 0.5},
                           {"component": "Red4AutoWindowCtrl", "WindowPriority": 0,
                            "m_UseMask": False, "gamePassBtn": "/Content/GamePassBtn"}],
            "children": [node("Content", FULL, [], [
                node("TopBars", rect((0, 1), (1, 1), (0, -106), (-32, 76), (0.5, 1)), [], [
                    {"prefab": "Prefabs/Red2CashTopPlane", "name": "CashTop",
                     "rect": rect((0, 0.5), None, (0, 0), (330, 76), (0, 0.5))}]),
                entry("Red4SignModel", "签到", "签到", -260),
                entry("Red4FuLiModel", "福利", "福利", -400),
                entry("Red4TaskModel", "任务", "任务", -540),
                entry("Red4FiveRedModel", "红包", "每日红包", -680, {"remainCount": "Btn/Remain"},
                      [label("Remain", "剩余0次", at(0, -84, 150, 30), 22, "#FFFFFF", True)]),
                entry("Red4100Model", "100", "100元", -850,
                      {"UnLockSprite": "shape:roundrect?r=8",
                       "lockSprite": "shape:roundrect?r=20", "lockTips": "Btn/LockTips",
                       "unlockMaskObj": "UnlockMask", "unlockIcon": "UnlockMask/Icon"},
                      [label("LockTips", "", at(0, -84, 200, 30), 20, "#FFFFFF", True)]),
                cash_tips,
                button("GamePassBtn", rect((0, 0), None, (76, 44), (120, 56)), "过关",
                       "#00000055", 26, "#FFFFFF"),
            ])]}


def add_unlock_mask(layout):
    for child in layout["children"][0]["children"]:
        if child["name"] == "Red4100Model":
            child["children"].append(node("UnlockMask", FULL, [img("#00000000", raycast=False)], [
                node("Icon", at(0, 0, 120, 120), [img("#FFD54F", raycast=False)])],
                active=False))
    return layout


if __name__ == "__main__":
    for make in (get_cash_reward, small_get_reward, luck_packet, sign_window, fuli_window,
                 fuli_reward, task_window):
        write(make())
    write(add_unlock_mask(auto_window()))
