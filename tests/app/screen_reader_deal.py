#!/usr/bin/env python3
"""Plays one deal of the game in English by keys, under a virtual X server
with the accessibility bus up, and listens as a screen reader does: the
events of AT-SPI the game sends, with what their objects said at the time.
Checks that what Orca speaks reaches it: every move of the other seats,
the suits they name, the cards drawn into the human's hand, the turn
coming back, a card the rules refuse and the deal's end with its scores
arrive as notifications shown (which Orca speaks wherever its focus is);
the reader's focus leaves each card the human plays; the score table is a
table with its headers; and Qt warns of no invalid accessible object.

With --orca LOG, Orca itself runs over the deal too, logging what it
speaks to LOG; its lines of speech are printed at the end.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

KEYS_UP = ["Up", "Return", "space"]


def start_process(args, **kw):
    return subprocess.Popen(args, **kw)


def stop(process):
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Session:
    """A session bus, an X server, a window manager and a home of their own."""

    def __init__(self, root):
        self.processes = []
        self.root = root
        env = os.environ
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            env.pop(name, None)
        env["HOME"] = os.path.join(root, "home")
        env["XDG_CONFIG_HOME"] = os.path.join(root, "home", "config")
        env["XDG_DATA_HOME"] = os.path.join(root, "home", "data")
        env["XDG_RUNTIME_DIR"] = os.path.join(root, "run")
        os.makedirs(env["XDG_CONFIG_HOME"])
        os.makedirs(env["XDG_DATA_HOME"])
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        for name in ("AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        env["DBUS_SESSION_BUS_ADDRESS"] = self._first_line(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"])
        env["DISPLAY"] = ":" + self._first_line(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"])
        if shutil.which("openbox"):
            self.processes.append(start_process(["openbox", "--sm-disable"], stderr=subprocess.DEVNULL))
            time.sleep(1)

    def _first_line(self, args):
        process = start_process(args, stdout=subprocess.PIPE, text=True)
        self.processes.append(process)
        line = process.stdout.readline().strip()
        if not line:
            raise RuntimeError("%s did not start" % args[0])
        return line

    def close(self):
        for process in reversed(self.processes):
            stop(process)


def enable_accessibility():
    """What a screen reader does on starting: the desktop's accessibility is on."""
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


class Player:
    """Listens to the game and plays the human's cards by keys."""

    def __init__(self, Atspi, GLib, game, deadline):
        self.Atspi, self.GLib, self.game, self.deadline = Atspi, GLib, game, deadline
        self.events = []  # (time, type, role, name, description, detail1)
        self.news = []
        self.plays = []  # (time, card, face up)
        self.illegal_tried = None
        self.focused = None  # the card with the reader's focus: (accessible, name, description)
        self.my_turn = False
        self.seen = set()
        self.key_count = 0
        self.deal_over = False
        self.score_table = None
        self.failure = None
        self.pending_move = None

    @staticmethod
    def role_of(obj):
        try:
            return obj.get_role_name()
        except Exception:
            return "?"

    def on_event(self, event):
        try:
            source = event.source
            if source.get_process_id() != self.game.pid:
                return
            role = self.role_of(source)
            name = source.get_name() or ""
            description = source.get_description() or ""
        except Exception as error:  # a dead object is recorded as such
            self.events.append((time.time(), event.type, "dead", str(error), "", event.detail1))
            return
        self.events.append((time.time(), event.type, role, name, description, event.detail1))
        if event.type == "object:state-changed:showing" and event.detail1 and role == "notification":
            self.news.append(name)
            self.on_news(name)
        elif event.type == "object:state-changed:focused" and event.detail1:
            if role == "list item":
                self.focused = (source, name, description)
                if self.my_turn:
                    self.later(100, self.decide)
            else:
                self.focused = None
        elif event.type == "window:activate" and role == "dialog":
            self.later(500, lambda: self.read_and_close_dialog(source))

    def later(self, ms, what):
        def run():
            what()
            return False
        self.GLib.timeout_add(ms, run)

    def key(self, name):
        self.key_count += 1
        subprocess.run(["xdotool", "key", name], check=True)

    def on_news(self, words):
        if "Turn: " in words:
            self.my_turn = True
            self.seen = set()
            self.later(100, self.decide)
        if " is not playable" in words and self.my_turn:
            self.later(100, self.decide)
        if words.startswith("Deal ") or ". Deal " in words:
            self.deal_over = True

    def hand_size(self, card):
        parent = card.get_parent()
        return sum(1 for i in range(parent.get_child_count())
                   if self.role_of(parent.get_child_at_index(i)) == "list item")

    def decide(self):
        if not self.my_turn or not self.focused:
            return
        card, name, description = self.focused
        if description.startswith("Not playable") and self.illegal_tried is None:
            self.illegal_tried = name
            self.key("Up")
            return
        if description.startswith("Playable"):
            self.play(name, True, KEYS_UP[len(self.plays) % len(KEYS_UP)])
            return
        self.seen.add(name)
        if len(self.seen) >= self.hand_size(card):
            self.play(name, False, "Down")
            return
        before = name
        self.key("Right")
        # At the right end the focus stays: go round from the left.
        self.later(400, lambda: self.focused and self.focused[1] == before and self.my_turn and self.key("Home"))

    def play(self, name, face_up, key):
        self.my_turn = False
        self.plays.append((time.time(), name, face_up))
        self.key(key)

    def read_and_close_dialog(self, dialog):
        tables = []
        self.find(dialog, "table", tables)
        if tables:
            self.score_table = self.read_table(tables[0])
        self.key("Return")
        if self.deal_over:
            self.later(1500, self.Atspi.event_quit)

    def find(self, obj, role, found):
        if self.role_of(obj) == role:
            found.append(obj)
        for i in range(obj.get_child_count()):
            self.find(obj.get_child_at_index(i), role, found)

    def read_table(self, table):
        Table = self.Atspi.Table
        rows, columns = Table.get_n_rows(table), Table.get_n_columns(table)
        return {
            "columns": [Table.get_column_header(table, c).get_name() for c in range(columns)],
            "rows": [Table.get_row_header(table, r).get_name() for r in range(rows)],
            "cells": [[Table.get_accessible_at(table, r, c).get_name() for c in range(columns)]
                      for r in range(rows)],
        }


def sentences(news):
    for words in news:
        for sentence in words.split(". "):
            yield sentence.rstrip(".")


def check(player, stderr_text, human):
    failures = []

    def expect(ok, what):
        if not ok:
            failures.append(what)

    invalid = stderr_text.count("Accessible invalid")
    expect(invalid == 0, "Qt warned %d times of an invalid accessible object" % invalid)
    told = list(sentences(player.news))
    moves = [s for s in told if re.match(r"^\S+ (played .+|put .+ face down|put a card face down)$", s)]
    expect(len(moves) == 52, "%d moves told, not 52: %s" % (len(moves), moves))
    others = [s for s in moves if not s.startswith(human + " ")]
    expect(len(others) == 52 - len(player.plays),
           "%d moves of the other seats told for %d of the human's" % (len(others), len(player.plays)))
    mine = [re.sub(r" and named \w+$", "", s) for s in moves if s.startswith(human + " ")]
    said = ["%s %s" % (human, ("played %s" if up else "put %s face down") % card) for _, card, up in player.plays]
    expect(mine == said, "the human's moves told as %s, played as %s" % (mine, said))
    expect(any(not up for _, _, up in player.plays), "no card was put face down")
    draws = [s for s in told if s.startswith(human + " drew ")]
    left = [int(re.search(r", (\d+) cards left", s).group(1)) for s in draws]
    expect(draws and left == sorted(left, reverse=True), "the human's draws told as %s" % draws)
    turns = [s for s in told if s == "Turn: " + human]
    expect(len(turns) == len(player.plays), "%d turns told for %d moves" % (len(turns), len(player.plays)))
    expect(player.illegal_tried and (player.illegal_tried + " is not playable") in told,
           "the refused card %s was not told" % player.illegal_tried)
    ends = [words[words.index("Deal 1 is over. Scores: "):] for words in player.news if "Deal 1 is over. Scores: " in words]
    expect(len(ends) == 1, "the deal's end told %d times" % len(ends))
    # The focus leaves the card played, for the table, before the next news.
    for at, card, _ in player.plays:
        after = [e for e in player.events if e[0] > at and e[1] == "object:state-changed:focused" and e[5]]
        expect(after and after[0][2] == "filler", "the focus did not leave %s for the table: %s" % (card, after[:1]))
        expect(not any(e[3] == card for e in after), "%s had the focus again after it was played" % card)
    table = player.score_table
    expect(table is not None, "the score table is no table to assistive technology")
    if table:
        expect(human in table["columns"], "the score table's columns are headed %s" % table["columns"])
        expect(table["rows"] == ["Deal 1", "Total"], "the score table's rows are headed %s" % table["rows"])
        expect(table["cells"][0] == table["cells"][1], "after deal 1 the totals are the deal's scores")
        if ends:
            for seat, points in zip(table["columns"], table["cells"][0]):
                expect("%s %s" % (seat, points) in ends[0], "%s's %s points are not in %r" % (seat, points, ends[0]))
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--seed", default="5")
    parser.add_argument("--orca", help="run Orca too and keep its debug log here")
    parser.add_argument("--timeout", type=float, default=240)
    args = parser.parse_args()

    root = tempfile.mkdtemp(prefix="zelvine-a11y-")
    session = Session(root)
    game = orca = None
    try:
        enable_accessibility()
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        Atspi.init()
        if args.orca:
            orca = start_process(["orca", "--replace", "--debug-file", args.orca],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(4)
        conf = os.path.join(os.environ["XDG_CONFIG_HOME"], "Tobrenn")
        os.makedirs(conf)
        with open(os.path.join(conf, "Zelvine.conf"), "w") as f:
            # No advice: the suit chooser then always opens on its first suit,
            # so the deal takes the same course however fast the game runs.
            f.write("[View]\nThinkingTime=1\nAnimationSpeed=1\nAdvise=0\n")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", LANGUAGE="en", ZELVINE_SEED=args.seed)
        stderr_path = os.path.join(root, "game.err")
        with open(stderr_path, "w") as stderr:
            game = start_process([args.game], env=env, stderr=stderr)
        player = Player(Atspi, GLib, game, time.time() + args.timeout)
        listener = Atspi.EventListener.new(player.on_event)
        for kind in ("object:state-changed:focused", "object:state-changed:showing",
                     "object:property-change:accessible-name", "object:property-change:accessible-description",
                     "object:children-changed", "window:activate"):
            listener.register(kind)
        # The game is up once its window is active; then the deal starts with F2.
        player.later(4000, lambda: player.key("F2"))
        GLib.timeout_add(int(args.timeout * 1000), lambda: (Atspi.event_quit(), False)[1])
        Atspi.event_main()
        stop(game)
        with open(stderr_path) as f:
            stderr_text = f.read()
        for words in player.news:
            print("news:", words)
        failures = check(player, stderr_text, "Me")
        if not player.deal_over:
            failures.insert(0, "the deal did not end in %.0f s" % args.timeout)
    finally:
        stop(game)
        stop(orca)
        session.close()
        shutil.rmtree(root, ignore_errors=True)
    if args.orca and os.path.exists(args.orca):
        with open(args.orca, errors="replace") as f:
            for line in f:
                if "SPEECH OUTPUT" in line:
                    print("orca:", line.strip())
    for failure in failures:
        print("FAILED:", failure)
    print("%d passed, %d failed" % (1 if not failures else 0, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
