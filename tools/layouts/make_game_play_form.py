#!/usr/bin/env python3
"""Writes the level screen's template (GamePlayForm.template) from its layout below and the view layouts next to
this script (WordItem.json, FakeWordItem.json, WordGroupItem.json, FinWordTip.json).

Usage: make_game_play_form.py <output.template>

The reference screen is 1080 x 1920, portrait; y grows upwards. Board row 0 is the bottom row, slot 0 its left
tile, so that refills come down from the rows above."""

import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UI = "Assets/GameMain/VexaResources/UI/"

CELL_W, CELL_H = 264.5, 194.0
BOARD_W, BOARD_H = CELL_W * 4, CELL_H * 6
# Centre of the board, from the screen's centre.
BOARD_Y = -142.0

WHITE = [1, 1, 1, 1]
INK = [0.243, 0.361, 0.843, 1]
DARK = [0.20, 0.24, 0.45, 1]


# The star burst of a won level: "Idle" at rest, "Show_A1" once while the stars pop.
STAR_SETTLEMENT = {"type": "SkeletonAnimation", "properties": {
    "timeScale": 1, "unscaledTime": False, "skeleton": {
        "animations": [{"name": "Idle", "duration": 1.0}, {"name": "Show_A1", "duration": 2.7}]}}}

# The finger guide of level 1, started by the trigger of the level-table variant; the screen enables it.
FINGER_GUIDE = {"type": "Animator", "enabled": False, "properties": {"updateMode": 0, "keepAnimatorStateOnDisable": False, "controller": {
    "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 1.0, "loop": True}, {"name": "GuideA", "length": 1.2, "loop": True},
               {"name": "GuideB", "length": 1.2, "loop": True}],
    "transitions": [{"from": "Idle", "to": "GuideA", "trigger": "A"}, {"from": "Idle", "to": "GuideB", "trigger": "B"}]}}}


def part(name):
    with open(os.path.join(HERE, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def node(name, pos=(0, 0), size=(100, 100), components=(), children=(), active=True, anchor=(0.5, 0.5),
         pivot=(0.5, 0.5), scale=None):
    rect = {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if scale is not None:
        rect["localScale"] = list(scale)
    result = {"name": name, "rect": rect}
    if not active:
        result["active"] = False
    if components:
        result["components"] = list(components)
    if children:
        result["children"] = list(children)
    return result


def stretch(name, components=(), children=(), active=True):
    result = node(name, components=components, children=children, active=active)
    result["rect"].update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    return result


def image(sprite=None, color=WHITE, raycast=False, **extra):
    properties = {"color": color, "raycastTarget": raycast}
    if sprite:
        properties["sprite"] = UI + sprite + ".png"
    properties.update(extra)
    return {"type": "Image", "properties": properties}


def text(value, size, color=WHITE, style=1, alignment=4, best_fit=False):
    properties = {"text": value, "fontSize": size, "fontStyle": style, "alignment": alignment, "color": color,
                  "raycastTarget": False}
    if best_fit:
        properties.update({"resizeTextForBestFit": True, "resizeTextMinSize": size // 2, "resizeTextMaxSize": size})
    return {"type": "Text", "properties": properties}


def localised(key, size, color=WHITE, best_fit=True):
    """A text that shows the dictionary's text for key."""
    return [text("", size, color, best_fit=best_fit), {"type": "VexaUILocalization", "properties": {"m_Key": key}}]


def canvas_group(alpha=1.0, blocks=False):
    return {"type": "CanvasGroup", "properties": {"alpha": alpha, "blocksRaycasts": blocks}}


def button(name, pos, size, sprite, children=(), active=True, anchor=(0.5, 0.5)):
    return node(name, pos, size, [image(sprite, raycast=True), {"type": "AniButton"}], children, active, anchor)


def placed(view, name, pos):
    view = copy.deepcopy(view)
    view["name"] = name
    view["rect"]["anchorMin"] = [0.5, 0.5]
    view["rect"]["anchorMax"] = [0.5, 0.5]
    view["rect"]["pivot"] = [0.5, 0.5]
    view["rect"]["anchoredPosition"] = list(pos)
    return view


def cell(slot):
    column, row = slot % 4, slot // 4
    return (-BOARD_W / 2 + CELL_W * (column + 0.5), -BOARD_H / 2 + CELL_H * (row + 0.5))


def header(name, sprite, ink, active):
    fill = "GamePlayForm/Top/%s/Progress/BarBase/Fill" % name
    bar = node("BarBase", (-40, 0), (400, 28), [
        image("GamePlay/Sprites/ui_Game_bar_base"),
        {"type": "Slider", "properties": {"interactable": False, "minValue": 0, "maxValue": 1, "value": 0},
         "refs": {"m_FillRect": fill}},
    ], [node("Fill", components=[image("GamePlay/Sprites/ui_Game_bar_fill")])])
    bar["children"][0]["rect"].update({"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]})
    return node(name, (0, -205), (1000, 150), [image(sprite)], [
        node("Num", (0, 30), (520, 80), [text("Level 1", 50, ink)]),
        node("Progress", (0, -38), (560, 48), children=[bar, node("Num", (240, 0), (120, 48), [text("0/0", 32, ink)])]),
    ], active=active, anchor=(0.5, 1))


def hint_button(name, pos, sprite, price):
    return button(name, pos, (170, 170), sprite, [
        node("Cost", (0, -98), (150, 52), [image("GamePlay/Sprites/ui_Game_price")], [
            node("Icon", (-46, 0), (44, 44), [image("Common/Sprites/ui_Common_icon_1")]),
            node("Num", (18, 0), (80, 50), [text(str(price), 32, DARK)]),
        ]),
        node("Point", (62, 62), (60, 60), children=[
            node("NumPoint", (0, 0), (60, 60), [image("GamePlay/Sprites/ui_Game_badge")], [
                node("Num", (0, 0), (56, 48), [text("0", 32)]),
            ], active=False),
            node("Add", (0, 0), (60, 60), [image("GamePlay/Sprites/ui_Game_badge_add")], active=False),
        ]),
    ], anchor=(0.5, 0))


def debug_button(name, y, label):
    return button(name, (90, y), (160, 64), "Common/Sprites/ui_Common_btn_2",
                  [node("Text", (0, 0), (150, 56), [text(label, 26)])], active=False, anchor=(0, 0.5))


def tip_panel(name, pos, key, active=True):
    return node(name, pos, (820, 140), [image("Common/Sprites/ui_Common_panel_popup"), canvas_group(0.0)],
                [node("Text", (0, 0), (760, 120), localised(key, 36, DARK))], active=active)


def form():
    word_item, fake_word_item = part("WordItem"), part("FakeWordItem")
    group_item, fin_word_tip = part("WordGroupItem"), part("FinWordTip")

    grid = node("Grid", (0, BOARD_Y), (BOARD_W, BOARD_H),
                children=[placed(word_item, "WordItem%d" % slot, cell(slot)) for slot in range(24)])
    # Banner k covers row k and is child 5 - k.
    group = node("Group", (0, BOARD_Y), (BOARD_W, BOARD_H),
                 children=[placed(group_item, "WordGroupItem%d" % (5 - child), (0, cell(4 * (5 - child))[1]))
                           for child in range(6)])
    chips = [placed(fin_word_tip, "FinWordTip%d" % i, (-340 + 340 * (i % 3), 46 - 96 * (i // 3))) for i in range(6)]
    tips = node("Tips", (0, -420), (1040, 240), [canvas_group(1.0)], [
        node("Description", (0, 92), (1000, 56), localised("GamePlay.Description", 36, INK)),
        node("Title", (0, 92), (1000, 56), localised("GamePlay.Title", 38, [INK[0], INK[1], INK[2], 0])),
        node("Viewport", (0, -20), (1040, 200), children=[node("Content", (0, 0), (1040, 200), children=chips)]),
    ], anchor=(0.5, 1))

    top = node("Top", (0, 0), (1080, 300), children=[
        header("Level", "GamePlay/Sprites/ui_Game_panel_header", DARK, True),
        header("HardLevel", "GamePlay/Sprites/ui_Game_panel_header_hard", WHITE, False),
        button("SettingBtn", (80, -62), (100, 100), "Common/Sprites/ui_Common_btn_settings", anchor=(0, 1)),
        button("LevelResetBtn", (430, -205), (100, 100), "GamePlay/Sprites/ui_Game_btn_reset", anchor=(0.5, 1)),
        node("SuperHint", (-430, -205), (110, 110), [image("Common/Sprites/ui_Game_icon_5", raycast=True),
                                                     {"type": "AniButton"}], [
            node("CircleBase", (0, 0), (110, 110), children=[
                node("Circle", (0, 0), (110, 110), [image("GamePlay/Sprites/ui_Game_ring", type=3, fillMethod=4,
                                                          fillAmount=0.0)]),
            ]),
            node("ProgressBase", (0, -66), (100, 36), children=[node("Progress", (0, 0), (100, 36),
                                                                     [text("0/0", 26)])]),
        ], active=False, anchor=(0.5, 1)),
    ], anchor=(0.5, 1), pivot=(0.5, 1))

    bottom = node("Bottom", (0, 0), (1080, 260), children=[
        node("Props", (0, 0), (1080, 260), children=[
            hint_button("GroupPropBtn", (-150, 125), "Common/Sprites/ui_Common_icon_4", 100),
            hint_button("WordPropBtn", (150, 125), "Common/Sprites/ui_Common_icon_5", 50),
        ], anchor=(0.5, 0), pivot=(0.5, 0)),
        button("MutilRewardBtn", (420, 145), (130, 130), "Common/Sprites/ui_Common_icon_3", active=False,
               anchor=(0.5, 0)),
        tip_panel("AutoHintTips", (0, 330), "GamePlay.AutoHintTips"),
    ], anchor=(0.5, 0), pivot=(0.5, 0))

    top_of_board = BOARD_Y + BOARD_H / 2 + CELL_H / 2
    props = node("Props", children=[
        node("PropContent", (-470, 0), (120, 520), children=[
            node(name, (0, 180 - 120 * i), (100, 100), [image(sprite)], [node(name + "Pos", (0, 0), (10, 10))],
                 active=False)
            for i, (name, sprite) in enumerate([("PropBee", "Common/Sprites/ui_Common_icon_7"),
                                                ("PropFlower", "Common/Sprites/ui_Common_icon_8"),
                                                ("PropButterfly", "Common/Sprites/ui_Common_icon_9"),
                                                ("PropMagicWand", "Common/Sprites/ui_Common_icon_11")])]),
        node("PropHide", active=False, children=[
            node(name, (0, 0), (110, 110), [image(sprite)])
            for name, sprite in [("Bee", "Common/Sprites/ui_Common_icon_7"),
                                 ("Flower", "Common/Sprites/ui_Common_icon_8"),
                                 ("Butterfly", "Common/Sprites/ui_Common_icon_9")]]),
        node("BeeEndPoint", (700, 0), (10, 10)),
        stretch("PropShowContent"),
    ])
    props["rect"].update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})

    middle_tip_item = placed(fake_word_item, "MiddleTipsWordItem", (0, -300))
    middle_tip_item["active"] = False
    stars = [node("Star%d" % k, (0, cell(4 * k)[1] + BOARD_Y), (90, 90), [image("GamePlay/Sprites/ui_Game_star")],
                  scale=(0, 0, 1)) for k in range(6)]

    seed_tip = tip_panel("FirstSeedTips", (0, 0), "GamePlay.FirstSeedTips")
    seed_tip["children"].append(node("Arrow", (0, 6), (56, 34), [image("GamePlay/Sprites/ui_Game_tip_arrow")],
                                     anchor=(0.5, 0), pivot=(0.5, 1)))

    children = [
        stretch("BgImage", [image("Background/Sprites/bg_0")]),
        top,
        tips,
        stretch("TipsMask", [image(color=[0, 0, 0, 0])]),
        grid,
        group,
        node("TopCreatePos", (0, top_of_board), (10, 10)),
        stretch("Dynamic"),
        stretch("DynamicDrag"),
        node("MiddleTips", (0, -420), (900, 200), [canvas_group(0.0)], [
            node("Tips", (0, 0), (900, 200), [image("Common/Sprites/ui_Common_panel_popup")], [
                node("Text", (0, 0), (840, 160), [text("", 64, DARK, best_fit=True)]),
            ]),
        ], anchor=(0.5, 1)),
        middle_tip_item,
        bottom,
        props,
        tip_panel("SuperHintTips", (0, 520), "GamePlay.SuperHintTips"),
        # The mask dims everything but the seed tile; the tip's arrow is moved over the tile when the bubble is
        # kept on screen.
        stretch("FirstSeedTipsMask", [{"type": "GuideMask", "properties": {"color": [0, 0, 0, 0.6]}},
                                      {"type": "Button"}], active=False),
        seed_tip,
        node("Line", (0, BOARD_Y), (600, 12), [image(color=[1, 1, 1, 0.8])], active=False),
        node("Finger", (0, BOARD_Y), (120, 120), [image("GamePlay/Sprites/ui_Game_finger")], active=False),
        stretch("Effect", children=[
            stretch("Mask", [image(color=[0, 0, 0, 0])], children=stars),
            node("StarSettlement", (0, 0), (600, 600), [STAR_SETTLEMENT]),
        ]),
        debug_button("SkipBtn", 260, "Skip"),
        debug_button("AutoPlayOnBtn", 180, "Auto on"),
        debug_button("AutoPlayOffBtn", 100, "Auto off"),
        debug_button("ShowMiddleIconBtn", 20, "Icons on"),
        debug_button("HideMiddleIconBtn", -60, "Icons off"),
        # Shown when a level cannot be dealt: the player goes on with the next one.
        stretch("StartFailed", [image(color=[0, 0, 0, 0.6], raycast=True)], [
            node("Panel", (0, 0), (720, 560), [image("Common/Sprites/ui_Common_panel_popup")], [
                node("Text", (0, 80), (620, 260), localised("GamePlay.StartFailed", 44, DARK)),
            ]),
            button("NextBtn", (0, -170), (300, 110), "Common/Sprites/ui_Common_btn_1",
                   [node("Text", (0, 4), (280, 90), localised("GamePlay.NextLevel", 44))]),
        ], active=False),
        node("HideContent", active=False, children=[placed(fake_word_item, "FakeWordItem", (0, 0))]),
    ]
    root = stretch("GamePlayForm", [
        {"type": "Canvas", "properties": {"overrideSorting": True, "sortingOrder": 0}},
        {"type": "CanvasGroup"},
        {"type": "GraphicRaycaster"},
        {"type": "GamePlayForm"},
        FINGER_GUIDE,
    ], children)
    return root


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_game_play_form.py <output.template>")
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        json.dump(form(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
