"""The English language table and the marker file UserData.data.

Text number k is the k-th data row, so rows are written in number order and none of them
may read "-1" (the reader skips such rows and every later number would move)."""

from common import asset

FILLER = "Wattsome"
ROWS = 189

TEXTS = {
    1: "Are you sure?",
    2: "Yes",
    3: "No",
    6: "Games",
    7: "Support",
    10: "Options",
    15: "STAGE",
    19: "Back",
    20: "Retry",
    22: "Hint",
    27: "Sound",
    28: "Contact us",
    32: "OK",
    33: "Achievements",
    43: "Leaving already?",
    44: "Do you want to quit%nWattsome now?",
    45: "Enjoying Wattsome?",
    47: "Glad to hear it!",
    48: "Would you rate us%nin the store?",
    49: "Tell us in a short mail%nwhat we could do better.",
    51: "Game services",
    52: "Thanks for signing in!%nHere are 20 coins.",
    53: "How can we improve?",
    54: "All packages done!",
    55: "You have lit every bulb%nin all seven packages.%nNew stages are on the way!",
    69: "Sign in for a gift!",
    70: "Keep your progress safe",
    71: "and collect achievements.",
    # the package list's title sits between the star total (x = 80) and the middle: keep it short
    76: "Packs",
    78: "Undo",
    79: "+20 coins bonus!",
    81: "Cleared again!",
    82: "Reminders",
    88: "You earned 5 coins!",
    89: "Bonus gift!",
    90: "+5 coins",
    91: "Package cleared!",
    92: "Sign in",
    93: "Sign out",
    # package names (7 packages) and their subtitles
    100: "First Spark",
    101: "Live Wire",
    102: "Bright Ideas",
    103: "High Voltage",
    104: "Power Grid",
    105: "Thunderbolt",
    106: "Gigawatt",
    130: "Your first circuits",
    131: "Getting warmer",
    132: "Think it through",
    133: "Handle with care",
    134: "Wide networks",
    135: "For sharp minds",
    136: "Masters only",
    # the review and quit questions: 182 No / 183 Yes, 184 No / 185 Yes, ...
    182: "Not really",
    183: "Yes!",
    184: "Later",
    185: "Rate",
    186: "Quit",
    187: "Stay",
    188: "No thanks",
    189: "Send",
}


def text(n):
    """Text number n as the game shows it (%n becomes a line break)."""
    return TEXTS.get(n, FILLER).replace("%n", "\n")


def csv_field(s):
    if any(c in s for c in ',"'):
        return '"' + s.replace('"', '""') + '"'
    return s


def language_table():
    lines = ["Index,Text"]
    for n in range(1, ROWS + 1):
        s = TEXTS.get(n, FILLER)
        assert s != "-1" and "\n" not in s and "\r" not in s
        lines.append(f"{n},{csv_field(s)}")
    return "\r\n".join(lines) + "\r\n"


def make():
    with open(asset("Language_en.csv"), "w", encoding="utf-8", newline="") as f:
        f.write(language_table())
    with open(asset("UserData.data"), "w", encoding="utf-8", newline="") as f:
        f.write("Wattsome user data marker\n")
