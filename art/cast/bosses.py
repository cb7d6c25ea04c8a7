"""The monsters, in the order of their numbers."""

import barkbeard
import mumbles
import rattlestraw
import snuffwick
import sootkin

MONSTERS = [module.MONSTER for module in (rattlestraw, sootkin, mumbles, barkbeard, snuffwick)]
