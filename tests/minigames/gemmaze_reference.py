#!/usr/bin/env python3
"""Independent reference of the gem maze round, written from the round rules alone.

Reads the rounds to play from gemmaze_cases.json and writes, for every round, each action
with its boards, lists and the result to gemmaze_golden.txt (the C++ replay test compares
its own output with that file byte for byte). Run it from any folder:

    python3 tests/minigames/gemmaze_reference.py

It checks the generator against known values first, and at the end that the committed rounds
cover what they are meant to (the grounds, bombs in the top row and inside, a link of 20
cells, two links in one action, the reward limit reached, a round with no fillers).
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

MBIG = 2147483647
MSEED = 161803398
INV_MBIG = 4.656612875245797e-10

BORDER, EMPTY, BOOM, GREEN, BLUE, YELLOW, RED, PURPLE, BLOCK = -1, 0, 1, 2, 3, 4, 5, 6, 100
KIND_NAMES = {"Border": -1, "Empty": 0, "Boom": 1, "Green": 2, "Blue": 3, "Yellow": 4,
              "Red": 5, "Purple": 6, "Block": 100}
GROUNDS = {0: ((2, 3), (5, 6)), 1: ((2, 2), (6, 6)), 2: ((1, 1), (6, 6))}


def i32(v):
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v & 0x80000000 else v


def i64(v):
    v &= 0xFFFFFFFFFFFFFFFF
    return v - (1 << 64) if v & 0x8000000000000000 else v


def div_trunc(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


class Subtractive:
    """Knuth's subtractive generator, 32-bit two's complement throughout."""

    def __init__(self, seed):
        self.seeds = [0] * 56
        subtraction = MBIG if seed == -2147483648 else abs(seed)
        mj = i32(MSEED - subtraction)
        self.seeds[55] = mj
        mk = 1
        for i in range(1, 55):
            ii = (21 * i) % 55
            self.seeds[ii] = mk
            mk = i32(mj - mk)
            if mk < 0:
                mk = i32(mk + MBIG)
            mj = self.seeds[ii]
        for _ in range(4):
            for i in range(1, 56):
                v = i32(self.seeds[i] - self.seeds[1 + ((i + 30) % 55)])
                if v < 0:
                    v = i32(v + MBIG)
                self.seeds[i] = v
        self.inext = 0
        self.inextp = 21

    def next(self):
        self.inext += 1
        if self.inext >= 56:
            self.inext = 1
        self.inextp += 1
        if self.inextp >= 56:
            self.inextp = 1
        r = i32(self.seeds[self.inext] - self.seeds[self.inextp])
        if r == MBIG:
            r = MBIG - 1
        elif r < 0:
            r = i32(r + MBIG)
        self.seeds[self.inext] = r
        return r

    def draw(self, lo, hi):
        if lo > hi:
            raise ValueError("min above max")
        rng = hi - lo
        assert rng <= MBIG
        return int((self.next() * INV_MBIG) * rng) + lo


def self_check():
    assert 1.0 / MBIG == INV_MBIG
    g = Subtractive(1000000000)
    assert [g.next() for _ in range(3)] == [1965755388, 874852998, 527432995]
    g = Subtractive(0)
    assert [g.draw(0, 10000) for _ in range(3)] == [7262, 8173, 7680]
    g = Subtractive(0)
    assert [g.draw(0, 5) for _ in range(3)] == [3, 4, 3]
    g = Subtractive(0)
    assert [g.next() for _ in range(3)] == [1559595546, 1755192844, 1649316166]
    assert [Subtractive(-2147483648).next() for _ in range(1)] == [Subtractive(2147483647).next()]


class StepFailed(Exception):
    pass


class Round:
    def __init__(self, ctrl, cfg, boom, bet, cumulate_bet, seed):
        self.ctrl = ctrl
        self.cfg = cfg
        self.green = i32(ctrl["Green"])
        self.blue = i32(self.green + ctrl["Blue"])
        self.yellow = i32(self.blue + ctrl["Yellow"])
        self.red = i32(self.yellow + ctrl["Red"])
        self.purple = i32(self.red + ctrl["Purple"])
        self.block = i32(self.purple + ctrl["Block"])
        if boom >= cfg["BoomWin"]:
            raise StepFailed("no round at or above the pass count")
        if boom >= cfg["Boom6X6"]:
            self.ground = 2
        elif boom >= cfg["Boom5X5"]:
            self.ground = 1
        else:
            self.ground = 0
        (self.bx, self.by), (self.ex, self.ey) = GROUNDS[self.ground]
        self.rand = Subtractive(seed)
        self.create_boom = 0
        self.grid = [[BORDER] * 8 for _ in range(8)]  # [x][y]
        for x in range(self.bx, self.ex + 1):
            for y in range(self.by, self.ey + 1):
                self.grid[x][y] = EMPTY
        self.enable_boom = True
        self.raw_boom = boom
        self.bet = bet
        self.cumulate_bet = bet + cumulate_bet
        self.rewards = []
        self.total_reward = 0
        self.total_multiple = 0
        self.passed = False
        self.total_link = 0
        self.next_action = {"Ac": "Start"}

    def copy(self):
        return [col[:] for col in self.grid]

    # --- deciding -----------------------------------------------------------------------
    def rand_drop(self):
        ag = self.copy()
        rd = []
        for x in range(self.bx, self.ex + 1):
            for y in range(self.by, self.ey + 1):
                if ag[x][y] != EMPTY:
                    continue
                if self.total_link < self.ctrl["MaxRewardCount"]:
                    r = self.rand.draw(0, self.block)
                    if r < self.green:
                        k = GREEN
                    elif r < self.blue:
                        k = BLUE
                    elif r < self.yellow:
                        k = YELLOW
                    elif r < self.red:
                        k = RED
                    elif r < self.purple:
                        k = PURPLE
                    else:
                        k = BLOCK
                else:
                    k = BLOCK
                ag[x][y] = k
                rd.append([k, (x, y)])
        cands = [GREEN, BLUE, YELLOW, RED, PURPLE]
        for node in rd:
            if node[0] != BLOCK:
                continue
            x, y = node[1]
            s = self.rand.draw(0, 5)
            for j in range(5):
                c = cands[(s + j) % 5]
                if c != ag[x - 1][y] and c != ag[x + 1][y] and c != ag[x][y - 1] and c != ag[x][y + 1]:
                    ag[x][y] = c
                    node[0] = c
                    break
        bp = (-1, -1)
        if self.enable_boom and self.create_boom < self.ctrl["MaxBoomCount"]:
            t = self.rand.draw(0, 10000)
            if t < self.ctrl["Boom"]:
                i = self.rand.draw(0, len(rd))
                if rd:  # nothing to turn into a bomb when the drop filled no cell
                    rd[i][0] = BOOM
                    x, y = rd[i][1]
                    ag[x][y] = BOOM
                    bp = (x, y)
        return {"Ac": "RandDrop", "AG": ag, "RD": rd, "BP": bp}

    def link_search(self):
        ag = self.copy()
        ls = []
        for y in range(self.by, self.ey + 1):
            for x in range(self.bx, self.ex + 1):
                if ag[x][y] == EMPTY:
                    continue
                kind = ag[x][y]
                cells = []
                seen = [[False] * 8 for _ in range(8)]
                # pre-order depth-first: left, right, up, down
                def flood(cx, cy):
                    if seen[cx][cy]:
                        return
                    seen[cx][cy] = True
                    if ag[cx][cy] != kind:
                        return
                    cells.append((cx, cy))
                    flood(cx - 1, cy)
                    flood(cx + 1, cy)
                    flood(cx, cy - 1)
                    flood(cx, cy + 1)
                flood(x, y)
                if len(cells) >= self.cfg["RewardMinLink"]:
                    ls.append((kind, cells))
                    for cx, cy in cells:
                        ag[cx][cy] = EMPTY
        return {"Ac": "Link", "AG": ag, "Ls": ls}

    def press_drop(self):
        ag = self.copy()
        pd = []
        for x in range(self.bx, self.ex + 1):
            for y in range(self.ey, self.by - 1, -1):
                if ag[x][y] != EMPTY:
                    continue
                for k in range(y - 1, self.by - 1, -1):
                    if ag[x][k] != EMPTY:
                        pd.append((ag[x][k], (x, k), (x, y)))
                        ag[x][y] = ag[x][k]
                        ag[x][k] = EMPTY
                        break
        return {"Ac": "PressDrop", "AG": ag, "PD": pd}

    def hangs(self):
        for x in range(self.bx, self.ex + 1):
            for y in range(self.by, self.ey + 1):
                if y < self.ey and self.grid[x][y] != EMPTY and self.grid[x][y + 1] == EMPTY:
                    return True
        return False

    def multiple(self, kind, n):
        table = self.cfg["Reward"].get(kind)
        if table is None:
            raise StepFailed("no multiples for kind %d" % kind)
        length = min(n, self.cfg["RewardMaxLink"])
        if length not in table:
            raise StepFailed("no multiple for length %d" % length)
        return table[length]

    # --- one step ---------------------------------------------------------------------
    def step(self):
        a = self.next_action
        ac = a["Ac"]
        if ac == "RandDrop" or ac == "PressDrop":
            self.grid = [col[:] for col in a["AG"]]
        elif ac == "Link":
            self.grid = [col[:] for col in a["AG"]]
            for kind, cells in a["Ls"]:
                n = len(cells)
                m = self.multiple(kind, n)
                reward = div_trunc(i64(self.bet * m), 1000)
                self.total_reward = i64(self.total_reward + reward)
                self.total_link += 1
                self.total_multiple = i32(self.total_multiple + m)
                self.rewards.append((self.total_link, kind, n, m, reward))
            self.enable_boom = True
        elif ac == "Demolish":
            x, y = a["BP"]
            self.grid[x][y] = EMPTY
            self.create_boom += 1
            for t in (self.cfg["Boom5X5"], self.cfg["Boom6X6"], self.cfg["BoomWin"]):
                if a["BC"] < t <= a["AC"]:
                    self.passed = True
            self.enable_boom = False
        if ac == "Start":
            nxt = self.rand_drop()
        elif ac == "RandDrop":
            if a["BP"] != (-1, -1):
                bc = i32(self.raw_boom + self.create_boom)
                nxt = {"Ac": "Demolish", "BP": a["BP"], "BC": bc, "AC": i32(bc + 1)}
            else:
                nxt = self.link_search()
                if not nxt["Ls"]:
                    nxt = {"Ac": "BlockFinish"}
        elif ac == "Demolish":
            nxt = self.rand_drop() if a["BP"][1] == self.by else self.press_drop()
        elif ac == "PressDrop":
            nxt = self.rand_drop()
        elif ac == "Link":
            nxt = self.press_drop() if self.hangs() else self.rand_drop()
        elif ac == "BlockFinish":
            nxt = {"Ac": "Conclude"}
        else:
            nxt = None
        self.next_action = nxt
        return a


# --- text form shared with the C++ replay test -----------------------------------------
def board_text(ag):
    return "/".join(",".join(str(ag[x][y]) for x in range(8)) for y in range(8))


def cell(p):
    return "%d,%d" % p


def action_text(a):
    ac = a["Ac"]
    if ac == "RandDrop":
        rd = " ".join("%d@%s" % (k, cell(p)) for k, p in a["RD"])
        return "RandDrop BP=%s RD=%s AG=%s" % (cell(a["BP"]), rd, board_text(a["AG"]))
    if ac == "Demolish":
        return "Demolish BP=%s BC=%d AC=%d" % (cell(a["BP"]), a["BC"], a["AC"])
    if ac == "PressDrop":
        pd = " ".join("%d@%s>%s" % (k, cell(b), cell(e)) for k, b, e in a["PD"])
        return "PressDrop PD=%s AG=%s" % (pd, board_text(a["AG"]))
    if ac == "Link":
        ls = " ".join("%d:%s" % (k, ";".join(cell(p) for p in cells)) for k, cells in a["Ls"])
        return "Link Ls=%s AG=%s" % (ls, board_text(a["AG"]))
    return ac


def parse_reward(raw):
    out = {}
    for k, table in raw.items():
        kind = KIND_NAMES[k] if k in KIND_NAMES else int(k)
        out[kind] = {int(n): m for n, m in table.items()}
    return out


def game_config(raw):
    cfg = {"Boom5X5": 15, "Boom6X6": 30, "BoomWin": 45, "RewardMinLink": 4, "RewardMaxLink": 15,
           "Reward": {}}
    for k in ("Boom5X5", "Boom6X6", "BoomWin", "RewardMinLink", "RewardMaxLink"):
        if k in raw:
            cfg[k] = raw[k]
    if "Reward" in raw:
        cfg["Reward"] = parse_reward(raw["Reward"])
    return cfg


def play(case, coverage):
    cfg = game_config(case["GameConfig"])
    lines = ["case %s" % case["Name"]]
    try:
        rnd = Round(case["CtrlConfig"], cfg, case["CumulateBoom"], case["Bet"], case["CumulateBet"],
                    case["Seed"])
    except StepFailed:
        lines.append("Start failed")
        return lines
    coverage.add("ground%d" % rnd.ground)
    if case["CtrlConfig"]["Block"] == 0:
        coverage.add("no fillers")
    failed = False
    for _ in range(100000):
        try:
            a = rnd.step()
        except StepFailed:
            failed = True
            break
        lines.append(action_text(a))
        if a["Ac"] == "RandDrop" and a["BP"] != (-1, -1):
            coverage.add("bomb in top row" if a["BP"][1] == rnd.by else "bomb inside")
        if a["Ac"] == "Link":
            if len(a["Ls"]) >= 2:
                coverage.add("two links")
            if any(len(c) >= 20 for _, c in a["Ls"]):
                coverage.add("20-cell link")
        if a["Ac"] == "Conclude":
            break
    else:
        raise RuntimeError("round did not end")
    if failed:
        lines.append("Step failed")
    if rnd.total_link >= case["CtrlConfig"]["MaxRewardCount"]:
        coverage.add("reward count reached")
    if rnd.passed:
        coverage.add("pass")
    rewards = " ".join("%d:%d:%d:%d:%d" % r for r in rnd.rewards)
    lines.append("Result LinkTotalReward=%d LinkTotalMultiple=%d TotalLink=%d Boom=%d Pass=%s Rewards=%s"
                 % (rnd.total_reward, rnd.total_multiple, rnd.total_link, rnd.raw_boom + rnd.create_boom,
                    "true" if rnd.passed else "false", rewards))
    return lines


def main():
    self_check()
    with open(os.path.join(HERE, "gemmaze_cases.json"), encoding="utf-8") as f:
        cases = json.load(f)
    coverage = set()
    out = []
    for case in cases:
        out.extend(play(case, coverage))
    with open(os.path.join(HERE, "gemmaze_golden.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")
    wanted = {"ground0", "ground1", "ground2", "bomb in top row", "bomb inside", "20-cell link", "two links",
              "reward count reached", "no fillers", "pass"}
    missing = wanted - coverage
    print("covered: %s" % ", ".join(sorted(coverage)))
    if missing:
        print("missing: %s" % ", ".join(sorted(missing)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
