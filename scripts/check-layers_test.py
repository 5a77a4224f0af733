#!/usr/bin/env python3
"""The layer check on small source trees written for each case."""

import contextlib
import importlib.util
import io
import os
import shutil
import tempfile
import unittest
import unittest.mock

_spec = importlib.util.spec_from_file_location(
    "check_layers", os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-layers.py"))
check_layers = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check_layers)


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        # The planted trees stand alone: what the real tree still declares as left to untangle is not theirs.
        for name, nothing in (("ALLOWED_GAME_CYCLES", []), ("ALLOWED_MODE_INCLUDES", {})):
            patcher = unittest.mock.patch.object(check_layers, name, nothing)
            patcher.start()
            self.addCleanup(patcher.stop)

    def tree(self, files):
        root = tempfile.mkdtemp(prefix="check-layers-")
        self.addCleanup(shutil.rmtree, root)
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        return root

    def test_includes_of_the_own_layer_and_below_pass(self):
        root = self.tree({
            "engine/core/Log.h": "#pragma once\n#include <string>\n",
            "platform/http/Http.cpp": '#include "engine/core/Log.h"\n#include "platform/http/Http.h"\n',
            "framework/saves/Saver.cpp": '#include "platform/http/Http.h"\n#include "engine/core/Log.h"\n',
            "game/Shop.cpp": '#include "framework/saves/Saver.h"\n',
            "ads/Banner.cpp": '#include "game/Shop.h"\n',
            "app/main.cpp": '#include "ads/Banner.h"\n#include "tools/levelgen/Rng.h"\n',
            "tools/levelgen/Rng.h": '#include "engine/core/Log.h"\n#include <nlohmann/json.hpp>\n',
        })
        self.assertEqual(check_layers.check(root), [])

    def test_an_include_from_a_layer_above_names_file_and_line(self):
        root = self.tree({
            "engine/ui/Text.cpp": '#include <string>\n\n  # include "framework/Shared/Ui/Window.h"\n',
            "platform/ads/Ads.h": '#include "InAppPurchases/Store.h"\n',
            "framework/Game/Flow.cpp": '#include "app/GameHost.h"\n',
            "debug/Cheats_test.cpp": '#include "tools/levelgen/Rng.h"\n',
        })
        faults = check_layers.check(root)
        self.assertEqual(len(faults), 4, faults)
        self.assertTrue(faults[0].startswith("debug/Cheats_test.cpp:1: includes tools/levelgen/Rng.h"), faults)
        self.assertIn("engine/ui/Text.cpp:3: includes framework/Shared/Ui/Window.h, of the framework layer "
                      "above its own (engine)", faults)
        self.assertTrue(any(f.startswith("platform/ads/Ads.h:1: includes InAppPurchases/Store.h") for f in faults))
        self.assertTrue(any(f.startswith("framework/Game/Flow.cpp:1: includes app/GameHost.h") for f in faults))

    def test_engine_folders_reaching_each_other_are_a_fault_unless_declared(self):
        root = self.tree({
            "engine/loop/Engine.h": '#include "engine/ui/Canvas.h"\n',
            "engine/ui/Canvas.cpp": '#include "engine/core/Log.h"\n#include "engine/loop/Engine.h"\n',
            "engine/objects/World.h": '#include "engine/scenes/SceneManager.h"\n',
            "engine/scenes/SceneManager.cpp": '#include "engine/objects/World.h"\n',
            # Tests and their support reach wherever they need to.
            "engine/core/Log_test.cpp": '#include "engine/loop/testing/TestEngine.h"\n',
            "engine/core/testing/Capture.cpp": '#include "engine/loop/Engine.h"\n',
        })
        self.assertEqual(check_layers.check(root), [
            "engine/loop/Engine.h:1: engine/loop includes engine/ui, in the cycle of loop, ui",
            "engine/ui/Canvas.cpp:2: engine/ui includes engine/loop, in the cycle of loop, ui",
        ])

    def test_a_cycle_through_three_folders_names_each_include(self):
        root = self.tree({
            "engine/a/A.h": '#include "engine/b/B.h"\n',
            "engine/b/B.h": '#include "engine/c/C.h"\n',
            "engine/c/C.cpp": '#include "engine/a/A.h"\n#include "engine/d/D.h"\n',
            "engine/d/D.h": "",
        })
        faults = check_layers.check(root)
        self.assertEqual([f.split(":")[0] for f in faults], ["engine/a/A.h", "engine/b/B.h", "engine/c/C.cpp"])

    def test_a_mode_including_the_other_mode_names_file_and_line(self):
        root = self.tree({
            "game/SortGame/Views/Bottle.h": '#include "game/Shared/ShellSignals.h"\n'
                                            '#include "game/ShapesGame/Figures/FigureBounds.h"\n',
            "game/ShapesGame/Hints/Hint.cpp": '#include "game/SortGame/Rules/SortField.h"\n',
            "game/ShapesGame/Hints/Hint.h": '#include "game/ShapesGame/ShapesSignals.h"\n',
        })
        self.assertEqual(check_layers.check(root), [
            "game/ShapesGame/Hints/Hint.cpp:1: game/ShapesGame includes game/SortGame/Rules/SortField.h, "
            "of the other mode",
            "game/SortGame/Views/Bottle.h:2: game/SortGame includes game/ShapesGame/Figures/FigureBounds.h, "
            "of the other mode",
        ])
        declared = {"game/SortGame/Views/Bottle": "the bounds move to the shell"}
        with unittest.mock.patch.object(check_layers, "ALLOWED_MODE_INCLUDES", declared):
            self.assertEqual([f.split(":")[0] for f in check_layers.check(root)], ["game/ShapesGame/Hints/Hint.cpp"])

    def test_the_shell_the_shop_and_the_ad_breaks_reach_no_mode(self):
        for including in ("game/Shared/Views/RestartButton.cpp", "game/Shared/GameMode.h",
                          "game/Shop/Skins/Targets.cpp", "game/Ads/AdsBackground.cpp"):
            for mode in check_layers.MODES:
                with self.subTest(including=including, mode=mode):
                    root = self.tree({including: f'#include "game/{mode}/Signals.h"\n'})
                    area = including.split("/")[1]
                    self.assertEqual(check_layers.check(root), [
                        f"{including}:1: game/{area} includes game/{mode}/Signals.h, of a mode: it reaches the "
                        "modes only through what game/Shared declares"])

    def test_the_composition_root_and_the_tests_include_every_mode(self):
        root = self.tree({
            "game/MordaneInstaller.cpp": '#include "game/SortGame/Install/VantrelInstaller.h"\n'
                                         '#include "game/ShapesGame/Views/Tray.h"\n',
            "game/SortGame/Install/VantrelInstaller.cpp": '#include "game/ShapesGame/Views/Tray.h"\n',
            "game/Shared/Install/ShellInstaller.cpp": '#include "game/SortGame/SortSignals.h"\n',
            "game/Ads/AdBreaks_test.cpp": '#include "game/ShapesGame/ShapesSignals.h"\n',
            "game/Shop/testing/SkinsFixture.h": '#include "game/SortGame/Views/Bottle.h"\n',
            "game/ShapesGame/Views/Tray.h": '#include "game/Shared/ShellSignals.h"\n#include "game/Shop/Skins/Skin.h"\n',
            "ads/Banner.cpp": '#include "game/SortGame/SortSignals.h"\n',
        })
        self.assertEqual(check_layers.check(root), [])

    def test_nothing_below_includes_the_composition_root(self):
        root = self.tree({
            "game/Shared/Views/HomeWindow.cpp": '#include "game/MordaneInstaller.h"\n',
            "game/SortGame/Tutorials/Hand.cpp": '#include "game/SortGame/Install/VantrelInstaller.h"\n',
            "game/SortGame/Install/VantrelInstaller.cpp": '#include "game/Shared/Install/ShellBindings.h"\n',
        })
        self.assertEqual(check_layers.check(root), [
            "game/Shared/Views/HomeWindow.cpp:1: game/Shared/Views includes game/MordaneInstaller.h, of the "
            "composition root above it",
            "game/SortGame/Tutorials/Hand.cpp:1: game/SortGame/Tutorials includes "
            "game/SortGame/Install/VantrelInstaller.h, of the composition root above it",
        ])

    def test_game_folders_reaching_each_other_are_a_fault_unless_declared(self):
        root = self.tree({
            # The files directly in a mode's folder are one folder.
            "game/SortGame/SortSignals.h": '#include "game/SortGame/Views/Bottle.h"\n',
            "game/SortGame/SortLevel.cpp": '#include "game/SortGame/SortSignals.h"\n',
            "game/SortGame/Views/Bottle.cpp": '#include "game/SortGame/SortLevel.h"\n',
            "game/Shared/Rank/RankSystem.h": '#include "game/Shared/ShellSignals.h"\n',
            "game/Shared/ShellSignals.h": '#include "game/Shared/Configs/Configs.h"\n',
            "game/Shared/Views/RankView_test.cpp": '#include "game/Shared/Rank/RankSystem.h"\n',
            "game/Shared/Rank/testing/FakeViews.h": '#include "game/Shared/Views/RankView.h"\n',
            "game/Shared/Views/RankView.h": '#include "game/Shared/Rank/RankSystem.h"\n',
        })
        self.assertEqual(check_layers.check(root), [
            "game/SortGame/SortSignals.h:1: game/SortGame includes game/SortGame/Views, in the cycle of SortGame, "
            "SortGame/Views",
            "game/SortGame/Views/Bottle.cpp:1: game/SortGame/Views includes game/SortGame, in the cycle of SortGame, "
            "SortGame/Views",
        ])
        declared = [frozenset({"SortGame", "SortGame/Views", "SortGame/Hud"})]
        with unittest.mock.patch.object(check_layers, "ALLOWED_GAME_CYCLES", declared):
            self.assertEqual(check_layers.check(root), [])

    def test_main_prints_the_faults_and_fails(self):
        root = self.tree({"engine/io/Files.cpp": '#include "platform/crypto/Keys.h"\n'})
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed), contextlib.redirect_stderr(io.StringIO()):
            status = check_layers.main(["check-layers.py", root])
        self.assertEqual(status, 1)
        self.assertIn("engine/io/Files.cpp:1: includes platform/crypto/Keys.h", printed.getvalue())
        clean = self.tree({"engine/io/Files.cpp": '#include "engine/core/Log.h"\n'})
        self.assertEqual(check_layers.main(["check-layers.py", clean]), 0)


if __name__ == "__main__":
    unittest.main()
