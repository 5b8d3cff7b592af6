#!/usr/bin/env python3
"""Writes the result screen's template (ResultForm.template) from its layout below.

Usage: make_result_form.py <output.template>

The reference screen is 1080 x 1920, portrait; y grows upwards."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_game_play_form import node, stretch, image, text, localised, button, WHITE, DARK  # noqa: E402

RESULT = "Result/Sprites/"
GOLD = [1.0, 0.84, 0.3, 1]
VIOLET = [0.45, 0.24, 0.72, 1]

# The main skeleton: "Idle_1" while the star flies, "Show" once; the end of "Show" is its "Close" event.
SKE_TREE = {"type": "SkeletonAnimation", "properties": {"timeScale": 1, "unscaledTime": False, "skeleton": {
    "animations": [{"name": "Idle_1", "duration": 1.0}, {"name": "Show", "duration": 0.6}]}}}
STAR = {"type": "SkeletonAnimation", "properties": {"timeScale": 1, "unscaledTime": False, "skeleton": {
    "animations": [{"name": "Show_A1", "duration": 0.8}]}}}
CHEST_SKE = {"type": "SkeletonAnimation", "properties": {"timeScale": 1, "unscaledTime": False, "skeleton": {
    "animations": [{"name": "Open", "duration": 1.0}]}}}
# The form's own animation: "ResultForm_1" grows the bar node; the form raises "SliderShow" at its end.
ANIMATOR = {"type": "Animator", "properties": {"updateMode": 0, "keepAnimatorStateOnDisable": False, "controller": {
    "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 0}, {"name": "ResultForm_1", "length": 0.35}]}}}


def progress_base(width=130, with_text=True, time=False):
    fill = node("Progress", (0, 0), (width - 8, 26), [image("GamePlay/Sprites/ui_Game_bar_fill", type=3,
                                                            fillMethod=0, fillAmount=0.0)])
    children = [fill]
    if with_text:
        children.append(node("Text", (0, 0), (width, 34), [text("0/0", 24, WHITE)]))
    if time:
        fill = node("Progress", (0, 0), (width, 34), [text("", 24, WHITE)])
        children = [fill]
    return node("ProgressBase", (0, -78), (width, 34), [image("GamePlay/Sprites/ui_Game_bar_base")], children)


def feature(name, pos, icon, peripheral=True, red_dot=None, extra=(), time=False, active=True):
    children = [node("Icon", (0, 8), (96, 96), [image(icon)])]
    children.append(progress_base(time=time))
    if peripheral:
        children.append(node("RedDot", (52, 52), (36, 36), [image("Common/Sprites/ui_Common_dot_red")],
                             [node("Num", (0, 0), (36, 36), [text("0", 20)])], active=False))
        children.append(node("Claim", (0, -78), (130, 34), [image("GamePlay/Sprites/ui_Game_price")],
                             active=False))
    if red_dot:
        children.append(node(red_dot, (52, 52), (36, 36), [image("Common/Sprites/ui_Common_dot_red")],
                             [node("Num", (0, 0), (36, 36), [text("0", 20)])], active=False))
    children.extend(extra)
    components = [image("Common/Sprites/ui_Common_box_prop", raycast=True), {"type": "Button"}]
    if peripheral:
        components.append({"type": "PeripheralBtn", "properties": {"isProgressTime": time, "ctrlRedDot": False}})
    return node(name, pos, (140, 140), components, children, active=active)


def tip():
    return node("Tips", (0, 0), (120, 64), [text("+3", 40, GOLD)], active=False)


def slider_node(form_name):
    """The chapter bar with the chest, its opened and opening looks and the reward preview."""
    slider_fill = form_name + "/SliderNode/Slider/FillArea/Fill"
    box = node("Box", (0, 190), (480, 210), [image("Common/Sprites/ui_Common_panel_popup")], [
        node("Tip", (0, 58), (440, 76), localised("Result.ChestTip", 28, DARK)),
        node("RewardCell", (-80, -30), (150, 110), children=[
            node("Icon", (0, 10), (80, 80), [image("Common/Sprites/ui_Common_icon_1")]),
            node("RewardCountText", (0, -40), (150, 48), [text("50", 30, DARK)]),
        ]),
        node("BackgroundCell", (80, -30), (150, 110), children=[
            node("Icon", (0, 10), (120, 80), [image("Background/Sprites/bg_0")]),
        ], active=False),
    ], active=False)
    bar = node("SliderNode", (0, -200), (900, 200), children=[
        # Clear of the left column's buttons (their right edge at x -370).
        node("Slider", (-40, 0), (640, 44), [
            image("GamePlay/Sprites/ui_Game_bar_base"),
            {"type": "Slider", "properties": {"interactable": False, "minValue": 0, "maxValue": 1, "value": 0},
             "refs": {"m_FillRect": slider_fill}},
        ], [
            stretch("FillArea", children=[node("Fill", components=[image("GamePlay/Sprites/ui_Game_bar_fill")])]),
            node("SliderText", (0, 0), (300, 44), [text("0/5", 30, WHITE)]),
        ]),
        button("BtnBox", (360, 10), (140, 120), RESULT + "ui_Result_chest"),
        node("BtnBoxOpen", (360, 10), (140, 120), [image(RESULT + "ui_Result_chest_open")], active=False),
        node("BtnBoxSke", (360, 10), (140, 120), [image(RESULT + "ui_Result_chest"), CHEST_SKE], active=False),
        box,
    ], scale=(0, 0, 1))
    # The Fill of the slider stretches from its left edge.
    bar["children"][0]["children"][0]["children"][0]["rect"].update(
        {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]})
    return bar


def middle_node():
    """The title, the tree, the points and the end of the star's flight."""
    return node("MiddleNode", (0, 360), (800, 600), children=[
        node("Title", (0, 250), (900, 110), localised("Result.Title", 72, VIOLET)),
        node("SkeTree", (0, 40), (300, 300), [image("GamePlay/Sprites/ui_Game_star"), SKE_TREE]),
        node("PointsNode", (0, -170), (420, 90), [image("Common/Sprites/ui_Common_bar_currency")], [
            node("Icon", (-160, 0), (80, 80), [image("GamePlay/Sprites/ui_Game_star")]),
            node("PointsNumText", (30, 0), (300, 80), [text("0", 48, WHITE)]),
        ]),
        node("EndPos", (-160, -170), (10, 10)),
    ])


def star_effect():
    return node("effect", (0, 0), (10, 10), children=[
        node("StarSettlement", (0, 0), (180, 180), [image("GamePlay/Sprites/ui_Game_star"), STAR]),
    ])


def skip_button():
    return stretch("TapToSkipBtn", [image(color=[0, 0, 0, 0], raycast=True), {"type": "Button"}], [
        node("Text", (0, -790), (800, 70), localised("Result.TapToSkip", 38, DARK)),
    ])


def background():
    return stretch("BgImage", [image("Background/BlurSprites/bg_0")])


def form_root(form_name, children):
    """The screen's root: its canvas above the level, the form component and the form animation."""
    return stretch(form_name, [
        {"type": "Canvas", "properties": {"overrideSorting": True, "sortingOrder": 0}},
        {"type": "CanvasGroup"},
        {"type": "GraphicRaycaster"},
        {"type": form_name},
        ANIMATOR,
    ], children)


def write(build):
    if len(sys.argv) != 2:
        sys.exit("usage: %s <output.template>" % os.path.basename(sys.argv[0]))
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        json.dump(build(), f, indent=1)
        f.write("\n")


def form():
    left = node("Left", (-440, -60), (160, 900), children=[
        feature("DailyTaskBtn", (0, 330), RESULT + "ui_Result_icon_daily"),
        node("FakeGardenBtn", (0, 160), (140, 140)),
        feature("DiggingBtn", (0, -10), RESULT + "ui_Result_icon_shovel", peripheral=False, red_dot="ImgRedPoint",
                extra=[tip()], time=True),
        feature("PassBtn", (0, -180), "GamePlay/Sprites/ui_Game_tag_kettle"),
        feature("RacingDuelBtn", (0, -350), RESULT + "ui_Result_icon_flag", peripheral=False, time=True),
    ])
    right = node("Right", (440, -60), (160, 900), children=[
        feature("SevenDaysTaskBtn", (0, 330), RESULT + "ui_Result_icon_calendar", peripheral=False,
                red_dot="ImgRedPoint", time=True),
        node("PiggyBankBtn", (0, 160), (140, 140), [image("Common/Sprites/ui_Common_box_prop")],
             [node("Icon", (0, 0), (96, 96), [image("Common/Sprites/ui_Common_icon_3")])], active=False),
        feature("EndlessTreasureBtn", (0, -10), RESULT + "ui_Result_icon_gift", peripheral=False,
                red_dot="ImgRedPoint", time=True, active=False),
        feature("GardenGiftBtn", (0, -180), RESULT + "ui_Result_icon_gift", peripheral=False,
                red_dot="ImgRedPoint", time=True, active=False),
    ])
    next_btn = node("NextLevelBtn", (70, -640), (460, 140), children=[
        button("Btn", (0, 0), (460, 140), "Common/Sprites/ui_Common_btn_1", [
            node("Text", (0, 7.23), (420, 100), localised("GamePlay.NextLevel", 54)),
            node("HardStart", (0, -36), (56, 56), [image(RESULT + "ui_Result_flame")], active=False),
        ]),
    ], active=False)
    children = [
        background(),
        middle_node(),
        slider_node("ResultForm"),
        left,
        right,
        # The garden's first-opening mask dims the screen under the garden button, which the hint asks to tap.
        stretch("GardenMask", [image(color=[0, 0, 0, 0.6], raycast=True), {"type": "Button"}], [
            # Between the points bar and the chest bar, clear of both button columns.
            node("Hint", (0, 0), (700, 160), localised("Result.GardenHint", 44, WHITE)),
        ], active=False),
        feature("GardenBtn", (-440, 100), "GamePlay/Sprites/ui_Game_tag_seed"),
        next_btn,
        button("HomeBtn", (-300, -640), (130, 130), "GamePlay/Sprites/ui_Game_btn_home", active=False),
        star_effect(),
    ]
    children.insert(1, skip_button())
    return form_root("ResultForm", children)


if __name__ == "__main__":
    write(form)
