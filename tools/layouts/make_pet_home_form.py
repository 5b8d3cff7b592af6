#!/usr/bin/env python3
"""Writes the pet home screen's template (PetHomeForm.template) from the home screen's template and the pet
screen's own parts below.

Usage: make_pet_home_form.py <HomeForm.template> <output.template>

The reference screen is 1080 x 1920, portrait; y grows upwards. The pet home keeps the home screen's start button,
feature columns, settings, mask and debug panel, and adds the score node, the eggs and pet offers under the right
column, the pet book, the equipped pet in the middle and the tap mask."""

import copy
import json
import sys

ROOT = "Assets/GameMain/VexaResources/UI/"
WHITE = [1, 1, 1, 1]
OUTLINE = {"type": "Outline", "properties": {"effectColor": [0.25, 0.12, 0.35, 0.9], "effectDistance": [2, -2]}}

# Clips of the pet: "Idle" while it waits, "Play" while it works, "Asleep" while it rests; each pass is one period of
# the drawing's motion.
PET_SKELETON = {"type": "SkeletonAnimation", "properties": {"timeScale": 1, "unscaledTime": False, "skeleton": {
    "animations": [{"name": "Idle", "duration": 1.6}, {"name": "Play", "duration": 0.7},
                   {"name": "Eat", "duration": 0.9}, {"name": "Drink", "duration": 0.9},
                   {"name": "Asleep", "duration": 3.0}]}}}


def sprite(path, **extra):
    properties = {"sprite": ROOT + path + ".png"}
    properties.update(extra)
    return {"type": "Image", "properties": properties}


def node(name, position, size, components=None, children=None, active=True, **rect):
    result = {"name": name, "rect": dict({"anchoredPosition": list(position), "sizeDelta": list(size)}, **rect)}
    if not active:
        result["active"] = False
    if components:
        result["components"] = components
    if children:
        result["children"] = children
    return result


def text(value, size, width, height, position=(0, 1)):
    return node("Progress" if height == 40 else "ScoreNum", position, (width, height), [
        {"type": "Text", "properties": {"text": value, "fontSize": size, "fontStyle": 1, "alignment": 4,
                                        "color": WHITE, "raycastTarget": False}}, OUTLINE])


def time_pill(value="00:00:00"):
    return node("ProgressBase", (0, -78), (150, 44), [sprite("Home/Sprites/ui_Home_bar_time", raycastTarget=False)],
                [text(value, 26, 140, 40)])


def red_point(with_number=False):
    children = None
    if with_number:
        children = [node("Num", (0, 0), (34, 34), [
            {"type": "Text", "properties": {"text": "1", "fontSize": 22, "fontStyle": 1, "alignment": 4,
                                            "color": WHITE, "raycastTarget": False}}])]
    return node("ImgRedPoint", (54, 54), (34, 34), [sprite("Common/Sprites/ui_Common_dot_red", raycastTarget=False)],
                children, active=False)


def feature_button(name, y, picture, children, active=False):
    return node(name, (0, y), (150, 150), [sprite(picture), {"type": "Button"}], children, active=active)


def egg_button(name, y, egg, active=True):
    return feature_button(name, y, "Pet/Sprites/ui_Pet_btn_egg", [
        node("Img", (0, 8), (112, 112), [sprite("Pet/Sprites/" + egg, raycastTarget=False)]), time_pill()], active)


def renamed_root(value):
    """The home template's references by path ("HomeForm/Left/...") under the new root's name."""
    if isinstance(value, dict):
        return {key: renamed_root(item) for key, item in value.items()}
    if isinstance(value, list):
        return [renamed_root(item) for item in value]
    if isinstance(value, str) and value.startswith("HomeForm/"):
        return "Pet" + value
    return value


def child(parent, name):
    return next(c for c in parent["children"] if c["name"] == name)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as source:
        form = json.load(source)
    form = renamed_root(form)
    form["name"] = "PetHomeForm"
    for component in form["components"]:
        if component["type"] == "HomeForm":
            component["type"] = "PetHomeForm"

    children = form["children"]
    background = child(form, "BgImage")
    background["components"] = [sprite("Animals/Background/1")]

    # The star points and the avatar, at the top left; the settings button stays at the right.
    top = child(form, "Top")
    top["children"].append(node("ScoreNode", (230, -150), (340, 110), [
        {"type": "Image", "properties": {"color": [1, 1, 1, 0]}}, {"type": "Button"}], [
        node("ScoreBg", (50, 0), (230, 72), [sprite("Pet/Sprites/ui_Pet_bar_score", raycastTarget=False)],
             [text("0", 40, 150, 64, (22, 1))]),
        node("Icon", (-110, 0), (110, 110), [sprite("Avatar/Sprites/ui_Avatar_1", raycastTarget=False)]),
    ], anchorMin=[0, 0.5], anchorMax=[0, 0.5]))

    # The eggs and the pet offers continue the right column.
    right = child(form, "Right")
    right["children"] += [
        egg_button("EggBtn", -40, "ui_Pet_egg_3"),
        egg_button("LimitedTimeEggBtn", -240, "ui_Pet_egg_6", active=False),
        feature_button("FirstPetGiftBtn", -440, "Pet/Sprites/ui_Pet_btn_gift", [time_pill()]),
        feature_button("BonusPoolPetGiftBtn", -640, "Pet/Sprites/ui_Pet_btn_gift_pool", [time_pill()]),
    ]

    # The equipped pet stands in the middle, its book at its lower right, above the start button.
    pet = node("PetSkeleton", (0, 30), (440, 440), [PET_SKELETON, {"type": "PetSkeletonView"}], [
        node("Shadow", (0, -190), (300, 60), [sprite("Pet/Sprites/ui_Pet_shadow", raycastTarget=False)]),
        node("Pet", (0, 0), (420, 420), [sprite("Pet/Sprites/ui_Pet_pet_1", raycastTarget=False)],
             anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0])])
    book = node("IllustrationsBtn", (250, -380), (130, 130), [sprite("Pet/Sprites/ui_Pet_btn_book"),
                                                              {"type": "Button"}], [red_point()])
    start = children.index(child(form, "StartBtn"))
    children[start:start] = [pet, book]

    # Debug: the pet buttons after the others.
    content = child(child(child(child(form, "GM"), "Scroll View"), "Viewport"), "Content")
    template = content["children"][0]
    for x, (name, label) in zip((-250, 0, 250), (("GMAddPetGoldBtn", "+80000 pet coins"),
                                                 ("GMMinusPetGoldBtn", "Pet coins 0"),
                                                 ("GMNextPetPoolBtn", "Next pet pool"))):
        button = copy.deepcopy(template)
        button["name"] = name
        button["rect"]["anchoredPosition"] = [x, -340]
        for grandchild in button.get("children", []):
            for component in grandchild.get("components", []):
                if component["type"] == "Text":
                    component["properties"]["text"] = label
        content["children"].append(button)

    # The touch blocker of the tutorial's waits, under the mask.
    mask = children.index(child(form, "Mask"))
    children.insert(mask, node("TapMask", (0, 0), (0, 0), [
        {"type": "Image", "properties": {"color": [0, 0, 0, 0], "raycastTarget": True}}], active=False,
        anchorMin=[0, 0], anchorMax=[1, 1]))

    with open(sys.argv[2], "w", encoding="utf-8") as output:
        json.dump(form, output, ensure_ascii=False, indent=1)
        output.write("\n")


if __name__ == "__main__":
    main()
