#!/usr/bin/env python3
"""Writes the tap-to-blast game's layouts: its scene (Blast/BlastGame) and its levels
(Blast/Levels/LevelNN). Run from the repository root after changing the figures below."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Resources", "Blast")

# ---- economy ----
BOOSTER_PRICES = {"ITEM_SHUFFLER": 100, "MORE_MOVES": 150, "BOMB": 120}
ENERGY = {"maxEnergy": 5, "minutesToAddEnergy": 10, "alwaysDecreaseEnergy": False}
ENERGY_PRICE = 50
# type, seconds to wait, amount
TIMED_REWARDS = [
    ("COINS", 60, 50),
    ("BOMB", 60, 1),
    ("MORE_MOVES", 300, 1),
    ("COINS", 900, 100),
    ("ITEM_SHUFFLER", 1800, 1),
    ("COINS", 3600, 250),
]

# ---- levels: kind, moves, target (score or counts), items on the board, kinds, animal % ----
LEVELS = [
    ("Score", 10, 300, 48, 4, 0),
    ("CollectTarget", 12, [8, 8], 48, 4, 0),
    ("Escape", 15, [1, 1], 44, 4, 8),
    ("Score", 12, 600, 52, 5, 0),
    ("CollectTarget", 16, [12, 12, 10], 52, 5, 0),
    ("Escape", 18, [2, 2], 48, 4, 10),
    ("Score", 15, 900, 56, 5, 0),
    ("CollectTarget", 15, [15, 15], 56, 5, 0),
    ("Escape", 20, [2, 2, 1], 50, 5, 10),
    ("Score", 18, 1200, 58, 6, 0),
    ("CollectTarget", 18, [10, 10, 10], 58, 6, 0),
    ("Escape", 22, [3, 3], 52, 5, 12),
    ("Score", 20, 1500, 60, 6, 0),
    ("CollectTarget", 20, [20, 15], 60, 6, 0),
    ("Escape", 24, [2, 2, 2], 54, 6, 12),
    ("Score", 22, 1800, 60, 6, 0),
    ("CollectTarget", 24, [15, 15, 15], 60, 6, 0),
    ("Escape", 28, [3, 3, 3], 56, 6, 14),
]

ITEM_SIZE = 62  # drawn at the sprites' own size
ITEMS = [  # sprite, colour
    ("shape:circle?size=62", "#FF4D4D"),
    ("shape:roundrect?r=14", "#3D8BFF"),
    ("shape:triangle?size=62", "#3DDC84"),
    ("shape:star?n=5&size=62", "#FFD23F"),
    ("shape:polygon?n=6&size=62", "#B45CFF"),
    ("shape:polygon?n=4&size=62", "#FF9A3D"),
]
ANIMALS = [("Chick", "#FFE066"), ("Piglet", "#FF9EC4"), ("Frog", "#7ED957")]
BURSTS = [("Ring", "#FFFFFFFF"), ("Sparks", "#FFE27AFF"), ("Flash", "#FFFFFFE0")]
BOOSTER_ICONS = {
    "ITEM_SHUFFLER": ("shape:ring?w=14", "#7FE0FF"),
    "MORE_MOVES": ("shape:circle", "#7CFF8A"),
    "BOMB": ("shape:circle", "#2B2B3A"),
}
COIN = ("shape:circle", "#FFC83D")
ENERGY_ICON = ("shape:star?n=6&inner=55", "#FFE94D")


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


def baked(sprite, color):
    """A procedural sprite with its colour baked in: untinted sprites draw fastest."""
    if not sprite.startswith("shape:") or sprite.startswith("shape:gradient"):
        return sprite, color
    return sprite + ("&" if "?" in sprite else "?") + "fill=" + color, "#FFFFFF"


def image(sprite=None, color="#FFFFFF", raycast=False, **extra):
    if sprite:
        sprite, color = baked(sprite, color)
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


def button(name, caption, pos, size=(240, 90), color="#FF8A00", comps=None, children=None,
           font=36):
    kids = [node("Text", (0, 0), size, [text(caption, font, bold=True)])]
    return node(name, pos, size,
                [image("shape:roundrect?r=30", color, raycast=True), {"component": "Button"}]
                + (comps or []), kids + (children or []))


def blast_button(action, target=None, amount=None):
    c = {"component": "BlastButton", "action": action}
    if target:
        c["target"] = target
    if amount is not None:
        c["amount"] = amount
    return c


def window(name, title, body_children, panel_size=(600, 560), scale_anim=True, active=False):
    panel_comps = [image("shape:roundrect?r=40", "#2E1A5C", raycast=True)]
    if scale_anim:
        panel_comps.append({"component": "ScaleAnim"})
    return node(name, stretch=True, active=active, children=[
        node("Mask", stretch=True, comps=[image(None, "#000000A6", raycast=True)]),
        node("Panel", (0, 0), panel_size, panel_comps,
             [label("Title", title, (0, panel_size[1] / 2 - 60), (panel_size[0] - 40, 70),
                    size=46, bold=True, color="#FFE27A")] + body_children),
    ])


def icon(name, sprite_color, pos=(0, 0), size=(60, 60), children=None):
    return node(name, pos, size, [image(sprite_color[0], sprite_color[1])], children)


def coin_icon(name="Icon", pos=(0, 0), size=(52, 52)):
    return icon(name, COIN, pos, size,
                [node("Rim", (0, 0), (size[0] * 0.7, size[1] * 0.7),
                      [image("shape:ring?w=14", "#E09A1A")])])


def booster_icon(kind, size=80):
    sprite, color = BOOSTER_ICONS[kind]
    kids = []
    if kind == "MORE_MOVES":
        kids = [node("Plus", (0, 0), (size, size), [text("+5", int(size * 0.45), "#1B5E20", bold=True)])]
    elif kind == "BOMB":
        kids = [node("Fuse", (size * 0.28, size * 0.38), (size * 0.12, size * 0.3),
                     [image(None, "#B0855A")], None),
                node("Spark", (size * 0.36, size * 0.56), (size * 0.3, size * 0.3),
                     [image("shape:star?n=5", "#FFB020")])]
    elif kind == "ITEM_SHUFFLER":
        kids = [node("ArrowA", (size * 0.32, size * 0.1), (size * 0.3, size * 0.3),
                     [image("shape:triangle", color)]),
                node("ArrowB", (-size * 0.32, -size * 0.1), (size * 0.3, size * 0.3),
                     [image("shape:triangle", color)])]
        kids[1]["rect"]["localEulerZ"] = 180
    return icon("Icon", (sprite, color), (0, 8), (size, size), kids)


# ---- templates ----

def item_template(i):
    sprite, color = ITEMS[i]
    return node(f"Item{i}", (0, 0), (ITEM_SIZE, ITEM_SIZE), [
        image(sprite, color, raycast=True),
        {"component": "Rigidbody2D", "fixedRotation": True},
        {"component": "CircleCollider2D", "radius": 30, "friction": 0.3},
        {"component": "MatchItem", "id": i},
    ], active=False)


def animal_template(i):
    name, color = ANIMALS[i]
    eyes_y = 10 if i != 2 else 30
    kids = [
        node("EyeL", (-14, eyes_y), (20, 20), [image("shape:circle", "#FFFFFF")],
             [node("Pupil", (1, -2), (9, 9), [image("shape:circle", "#202020")])]),
        node("EyeR", (14, eyes_y), (20, 20), [image("shape:circle", "#FFFFFF")],
             [node("Pupil", (-1, -2), (9, 9), [image("shape:circle", "#202020")])]),
    ]
    if i == 0:
        beak = node("Beak", (0, -10), (18, 14), [image("shape:triangle", "#FF8C1A")])
        beak["rect"]["localEulerZ"] = 180
        kids.append(beak)
    elif i == 1:
        kids.append(node("Snout", (0, -12), (28, 18), [image("shape:roundrect?r=8", "#E9789F")]))
    else:
        kids.append(node("Mouth", (0, -12), (30, 6), [image("shape:roundrect?r=3", "#3E8E2E")]))
    return node(f"Animal{i}", (0, 0), (72, 72), [
        image("shape:circle", color),
        {"component": "Rigidbody2D", "fixedRotation": True},
        {"component": "CircleCollider2D", "radius": 34, "friction": 0.3},
        {"component": "TargetAnimal", "id": i},
    ], kids, active=False)


def burst_template(i):
    style, color = BURSTS[i]
    return node(f"Burst{i}", (0, 0), (10, 10),
                [{"component": "BlastBurst", "style": style, "color": color, "duration": 0.45,
                  "size": 130 if style != "Sparks" else 150}], active=False)


# ---- screens ----

def board():
    return node("Board", (0, 0), (720, 1280), [
        {"component": "PhysicsWorld", "gravity": [0, -15], "pixelsPerUnit": 100},
    ], [
        node("Frame", (0, 5), (500, 830), [image(None, "#3B2175")]),
        node("LeftWall", (-270, 150), (40, 1400), [{"component": "BoxCollider2D", "friction": 0.1}]),
        node("RightWall", (270, 150), (40, 1400), [{"component": "BoxCollider2D", "friction": 0.1}]),
        node("BottomBoundary", (0, -420), (580, 40),
             [image("shape:roundrect?r=12", "#FFFFFF40"), {"component": "BoxCollider2D"}]),
        node("Level", (0, 0), (0, 0)),
        node("Effects", (0, 0), (0, 0)),
    ])


def game_ui():
    targets = []
    for i in range(3):
        targets.append(node(f"Target{i}", (-290 + i * 95, 20), (90, 120),
                            [{"component": "TargetUI", "amountText": f"/GameUI/TopBar/Targets/Target{i}/Amount",
                              "picture": f"/GameUI/TopBar/Targets/Target{i}/Picture"}],
                            [node("Picture", (0, 15), (56, 56), [image("shape:circle", "#FFFFFF")]),
                             label("Amount", "0", (0, -40), (90, 40), size=30, bold=True)]))
    boosters = []
    for i, kind in enumerate(["ITEM_SHUFFLER", "MORE_MOVES", "BOMB"]):
        name = {"ITEM_SHUFFLER": "Shuffle", "MORE_MOVES": "MoreMoves", "BOMB": "Bomb"}[kind]
        boosters.append(node(name, (-200 + i * 200, 0), (140, 140), [
            image("shape:roundrect?r=30", "#4B2C8F", raycast=True),
            {"component": "Button"},
            {"component": "Booster", "type": kind, "price": BOOSTER_PRICES[kind],
             "countText": f"/GameUI/BoosterBar/{name}/Badge/Count"},
        ], [booster_icon(kind),
            node("Badge", (45, -45), (62, 40), [image("shape:roundrect?r=18", "#FF3D7F")],
                 [label("Count", "x0", (0, 0), (62, 40), size=26, bold=True)])]))
    return node("GameUI", stretch=True, active=False, children=[
        node("TopBar", (0, -105), (700, 190), [image(None, "#24124A")], [
            node("Targets", (0, 0), (700, 190), children=targets),
            node("ScoreBar", (-160, 10), (320, 120), active=False, children=[
                label("Caption", "Score", (0, 35), (300, 40), size=28, color="#FFE27A"),
                node("Back", (0, -15), (300, 36), [image(None, "#120830")]),
                node("Fill", (0, -15), (300, 36),
                     [image(None, "#7CFF8A", type="Filled", fillMethod="Horizontal", fillAmount=0)]),
                label("Percent", "0%", (0, -15), (300, 36), size=26, bold=True),
            ]),
            label("MovesCaption", "Moves", (250, 45), (180, 40), size=28, color="#FFE27A"),
            label("Moves", "0", (250, -15), (180, 80), size=64, bold=True),
        ], anchor=(0.5, 1)),
        node("BombTopBar", (0, 200), (620, 70), [image("shape:roundrect?r=30", "#FF3D3DCC")],
             [label("Text", "Tap an item to blast it", (0, 0), (600, 60), size=30, bold=True)],
             active=False, anchor=(0.5, 0)),
        node("BoosterBar", (0, 105), (700, 170), [image(None, "#24124A")],
             boosters, anchor=(0.5, 0)),
    ])


def level_buttons():
    buttons = []
    cols = [-200, 0, 200]
    for i in range(len(LEVELS)):
        row, col = divmod(i, 3)
        x = cols[col] if row % 2 == 0 else cols[2 - col]
        y = -300 + row * 125
        buttons.append(node(f"Level{i + 1}", (x, y), (104, 104), [
            image("shape:circle", "#FFB020", raycast=True),
            {"component": "Button", "disabledColor": "#6A5A8AFF"},
        ], [label("Label", "", (0, 0), (104, 104), size=44, bold=True)]))
    return buttons


def map_screen():
    return node("Map", stretch=True, comps=[image(None, "#2E1660")], children=[
        label("Title", "Tap Blast", (0, 560), (600, 90), size=64, bold=True, color="#FFE27A"),
        node("Coins", (-200, 470), (230, 64), [image("shape:roundrect?r=30", "#00000055")],
             [coin_icon("Icon", (-85, 0)), label("Text", "0", (25, 0), (160, 60), size=34, bold=True)]),
        node("Energy", (40, 470), (200, 64), [image("shape:roundrect?r=30", "#00000055")],
             [icon("Icon", ENERGY_ICON, (-70, 0), (52, 52)),
              label("Text", "0/0", (25, 0), (140, 60), size=34, bold=True)]),
        button("ShopButton", "Shop", (250, 470), (150, 70), "#3DBE5A", [blast_button("OpenShop")], font=32),
        button("Back", "Back", (-285, 560), (120, 64), "#5A3FA0", [blast_button("Leave")], font=28),
        node("Levels", (0, 0), (720, 900), children=level_buttons()),
        node("Indicator", (0, 0), (56, 40), [image("shape:triangle", "#FFFFFF")], []),
        node("TimedReward", (0, -505), (620, 130), [
            image("shape:roundrect?r=40", "#00000066"),
            {"component": "TimedRewardsInterface", "buttonClaim": "/Map/TimedReward/Claim",
             "textInfo": "/Map/TimedReward/Info", "panelReward": "/RewardPopup",
             "textReward": "/RewardPopup/Panel/Amount", "imageRewardMessage": "/RewardPopup/Panel/Picture",
             "timedRewards": "/Managers/TimedRewards"},
        ], [
            node("Gift", (-240, 0), (80, 80), [image("shape:roundrect?r=14", "#FF5C8A")],
                 [node("RibbonV", (0, 0), (16, 80), [image(None, "#FFE27A")]),
                  node("RibbonH", (0, 0), (80, 16), [image(None, "#FFE27A")])]),
            label("Caption", "Free gift", (-60, 25), (260, 40), size=28, color="#FFE27A"),
            label("Info", "00:00:00", (-60, -20), (260, 50), size=36, bold=True),
            button("Claim", "Claim", (205, 0), (170, 80), "#3DBE5A", font=32),
        ]),
    ])


def level_window():
    return node("LevelWindow", stretch=True, comps=[{"component": "CanvasGroup", "alpha": 0,
                                                      "interactable": False, "blocksRaycasts": False}],
                children=[
        node("Mask", stretch=True, comps=[image(None, "#000000A6", raycast=True)]),
        node("Panel", (0, 0), (600, 480), [image("shape:roundrect?r=40", "#2E1A5C", raycast=True)], [
            label("Title", "LEVEL 1", (0, 160), (560, 80), size=56, bold=True, color="#FFE27A"),
            label("Target", "", (0, 40), (560, 110), size=36),
            button("Play", "Play", (0, -140), (260, 100), "#3DBE5A", font=44),
            button("Close", "X", (250, 190), (76, 76), "#FF4D6D", font=36),
        ]),
    ])


def end_panel(name, title, color):
    return window(name, title, [
        label("Text", "Well done!" if name == "WinPanel" else "Try again", (0, 40), (520, 80), size=36),
        button("Next", "Next", (0, -150), (260, 100), color, [blast_button("Next")], font=44),
    ], (600, 480), scale_anim=True)


def shop():
    rows = []
    names = {"ITEM_SHUFFLER": ("Shuffle", "Shuffle"), "MORE_MOVES": ("MoreMoves", "+5 Moves"),
             "BOMB": ("Bomb", "Bomb")}
    for i, kind in enumerate(["ITEM_SHUFFLER", "MORE_MOVES", "BOMB"]):
        obj, caption = names[kind]
        rows.append(node(f"{obj}Row", (0, 170 - i * 130), (560, 110),
                         [image("shape:roundrect?r=30", "#FFFFFF18")], [
            node("IconHolder", (-220, 0), (90, 90), children=[booster_icon(kind, 70)]),
            label("Name", caption, (-60, 0), (220, 60), size=34, align="MiddleLeft"),
            button("Buy", str(BOOSTER_PRICES[kind]), (180, 0), (170, 80), "#3DBE5A",
                   [blast_button("BuyBooster", f"/GameUI/BoosterBar/{obj}")], font=34,
                   children=[coin_icon("Coin", (-60, 0), (36, 36))]),
        ]))
    rows.append(node("EnergyRow", (0, 170 - 3 * 130), (560, 110), [image("shape:roundrect?r=30", "#FFFFFF18")], [
        icon("Icon", ENERGY_ICON, (-220, 0), (70, 70)),
        label("Name", "1 Energy", (-60, 0), (220, 60), size=34, align="MiddleLeft"),
        button("Buy", str(ENERGY_PRICE), (180, 0), (170, 80), "#3DBE5A",
               [blast_button("BuyEnergy", amount=ENERGY_PRICE)], font=34,
               children=[coin_icon("Coin", (-60, 0), (36, 36))]),
    ]))
    rows.append(button("Close", "X", (270, 340), (76, 76), "#FF4D6D", [blast_button("CloseWindow", "/Shop")]))
    return window("Shop", "Shop", rows, (640, 780))


def energy_window():
    return window("EnergyWindow", "No Energy", [
        icon("Icon", ENERGY_ICON, (0, 90), (110, 110)),
        label("Text", "Energy comes back with time.", (0, -10), (540, 60), size=32),
        button("Buy", f"Buy 1 for {ENERGY_PRICE}", (0, -130), (330, 100), "#3DBE5A",
               [blast_button("BuyEnergy", amount=ENERGY_PRICE)], font=36),
        button("Close", "X", (250, 230), (76, 76), "#FF4D6D", [blast_button("CloseWindow", "/EnergyWindow")]),
    ], (600, 560))


def reward_popup():
    return window("RewardPopup", "Reward!", [
        node("Picture", (0, 40), (120, 120), [image("shape:circle", "#FFC83D")]),
        label("Amount", "x0", (0, -60), (400, 70), size=48, bold=True),
        button("Ok", "OK", (0, -170), (220, 90), "#3DBE5A", [blast_button("CloseWindow", "/RewardPopup")]),
    ], (560, 520))


def managers():
    rewards = []
    for i, (kind, secs, amount) in enumerate(TIMED_REWARDS):
        sprite, color = baked(*(COIN if kind == "COINS" else BOOSTER_ICONS[kind]))
        rewards.append(node(f"Reward{i}", comps=[{"component": "Reward", "type": kind,
                                                   "timeToClaimReward": secs, "reward": amount,
                                                   "sprite": sprite, "color": color}]))
    return node("Managers", (0, 0), (0, 0), children=[
        node("GameManager", comps=[{
            "component": "GameManager",
            "items": [f"/Templates/Item{i}" for i in range(len(ITEMS))],
            "animals": [f"/Templates/Animal{i}" for i in range(len(ANIMALS))],
            "explosionEffects": [f"/Templates/Burst{i}" for i in range(len(BURSTS))],
            "movesText": "/GameUI/TopBar/Moves",
            "level": "/Board/Level",
            "targetUIs": [f"/GameUI/TopBar/Targets/Target{i}" for i in range(3)],
            "boosters": ["/GameUI/BoosterBar/Shuffle", "/GameUI/BoosterBar/MoreMoves", "/GameUI/BoosterBar/Bomb"],
            "winPanel": "/WinPanel", "loosePanel": "/LoosePanel",
            "bombTopBar": "/GameUI/BombTopBar",
            "scoreBar": "/GameUI/TopBar/ScoreBar",
            "fillImage": "/GameUI/TopBar/ScoreBar/Fill",
            "percentText": "/GameUI/TopBar/ScoreBar/Percent",
            "effects": "/Board/Effects",
            "flyLayer": "/FlyLayer",
        }]),
        node("LevelManager", comps=[{
            "component": "LevelManager",
            "levels": [f"/Map/Levels/Level{i + 1}" for i in range(len(LEVELS))],
            "levelLayouts": [f"Blast/Levels/Level{i + 1:02d}" for i in range(len(LEVELS))],
            "levelWindow": "/LevelWindow",
            "levelText": "/LevelWindow/Panel/Title",
            "targetText": "/LevelWindow/Panel/Target",
            "playButton": "/LevelWindow/Panel/Play",
            "closeButton": "/LevelWindow/Panel/Close",
            "hideInGame": ["/Map"],
            "gameUi": "/GameUI",
            "energyWindow": "/EnergyWindow",
            "indicator": "/Map/Indicator",
            "shop": "/Shop",
        }]),
        node("CurrencyManager", comps=[{"component": "CurrencyManager", "coinsText": "/Map/Coins/Text"}]),
        node("EnergySystem", comps=[dict({"component": "EnergySystem", "energyText": "/Map/Energy/Text"},
                                         **ENERGY)]),
        node("TimedRewards", comps=[{"component": "TimedRewards",
                                     "rewards": [f"/Managers/TimedRewards/Reward{i}" for i in range(len(TIMED_REWARDS))]}],
             children=rewards),
    ])


def scene():
    indicator_flip = None
    root = node("BlastGame", stretch=True, comps=[
        {"component": "Canvas"},
        {"component": "CanvasScaler", "referenceResolution": [720, 1280], "matchWidthOrHeight": 0.5},
        {"component": "BlastBackAction"},
    ], children=[
        # Large areas are plain fills: the software renderer fills them fast, while a stretched
        # sprite costs a scaled blend per pixel.
        node("Background", stretch=True, comps=[image(None, "#2E1660")]),
        board(),
        game_ui(),
        map_screen(),
        node("FlyLayer", (0, 0), (0, 0)),
        level_window(),
        end_panel("WinPanel", "Level Complete!", "#3DBE5A"),
        end_panel("LoosePanel", "Out of Moves", "#FF8A00"),
        shop(),
        energy_window(),
        reward_popup(),
        node("Templates", (0, 0), (0, 0), active=False,
             children=[item_template(i) for i in range(len(ITEMS))]
             + [animal_template(i) for i in range(len(ANIMALS))]
             + [burst_template(i) for i in range(len(BURSTS))]),
        managers(),
    ])
    # The indicator points down at its button.
    ind = root["children"][3]["children"][6]
    assert ind["name"] == "Indicator"
    ind["rect"]["localEulerZ"] = 180
    return root


def level(i, level_desc):
    kind, moves, target, items, kinds, pct = level_desc
    c = {"component": "LevelLayout", "allMoves": moves, "gameType": kind}
    if kind == "Score":
        c.update(scoreToReach=target, targetNums=[], targetCount=0)
    else:
        c.update(scoreToReach=0, targetNums=target, targetCount=len(target))
    c["percentToSpawnAnimal"] = pct
    return node("Level", (0, 0), (0, 0), [c, {"component": "ItemSpawner", "itemNumber": items,
                                               "itemVariations": kinds}])


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write(os.path.join(OUT, "BlastGame.layout"), scene())
    for i, level_desc in enumerate(LEVELS):
        write(os.path.join(OUT, "Levels", f"Level{i + 1:02d}.layout"), level(i, level_desc))
