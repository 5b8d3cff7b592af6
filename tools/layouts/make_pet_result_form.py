#!/usr/bin/env python3
"""Writes the pet result screen's template (PetResultForm.template): the result screen's tree, points, chapter bar,
star and skip, without the feature buttons and the leave buttons (the screen goes on by itself).

Usage: make_pet_result_form.py <output.template>

The reference screen is 1080 x 1920, portrait; y grows upwards."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_result_form import background, form_root, middle_node, skip_button, slider_node, star_effect, write  # noqa: E402


def form():
    return form_root("PetResultForm", [
        background(),
        skip_button(),
        middle_node(),
        slider_node("PetResultForm"),
        star_effect(),
    ])


if __name__ == "__main__":
    write(form)
