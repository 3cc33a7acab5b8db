"""What the game says, in the language it is shown in: the texts are read
from the translation the game carries (translations/tarno_<language>.ts),
so that the checks of a run in another language are never typed again
here. In English the texts are the game's own source texts."""

import os
import re
import shutil
import subprocess
import tempfile
import xml.etree.ElementTree as ET

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class Texts:
    def __init__(self, language=None):
        self.language = language
        self.by_context = {}
        if not language:
            return
        path = os.path.join(SOURCE, "translations", "tarno_%s.ts" % language)
        root = ET.parse(path).getroot()
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or not translation.text or translation.get("type"):
                    continue
                self.by_context[(name, message.findtext("source"))] = translation.text

    def t(self, context, source):
        """The text as the game shows it; an untranslated one is a failure
        of the translation, not of the run."""
        if not self.language:
            return source
        try:
            return self.by_context[(context, source)]
        except KeyError:
            raise KeyError("no %s translation of %r in context %s" % (self.language, source, context))

    def plain(self, context, source):
        """Shown without its access key's mark, as a screen reader says it."""
        return self.t(context, source).replace("&&", "\x01").replace("&", "").replace("\x01", "&")

    def rx(self, context, source, *args):
        """A pattern for the text: the text itself, its %1, %2 ... given as
        patterns, its line breaks spoken as one space."""
        text = " ".join(self.t(context, source).split())
        parts = re.split(r"%(\d)", text)
        out = re.escape(parts[0])
        for i in range(1, len(parts), 2):
            out += "(?:%s)" % args[int(parts[i]) - 1] + re.escape(parts[i + 1])
        return out

    def qt_access_key(self, source):
        """The access key of one of Qt's own texts (a message box's "&Yes"),
        from Qt's translation of it."""
        text = source
        qm = "/usr/share/qt6/translations/qtbase_%s.qm" % self.language if self.language else None
        lconvert = shutil.which("lconvert") or "/usr/lib/qt6/bin/lconvert"
        if qm and os.path.exists(qm):
            with tempfile.TemporaryDirectory() as tmp:
                ts = os.path.join(tmp, "qtbase.ts")
                subprocess.run([lconvert, "-i", qm, "-o", ts], check=True)
                for message in ET.parse(ts).getroot().iter("message"):
                    if message.findtext("source") == source and message.findtext("translation"):
                        text = message.findtext("translation")
                        break
        return re.search(r"&(.)", text).group(1).lower()

    def faces(self):
        """Face word -> face, and patterns for one face and for five."""
        words = {self.t("Accessibility", w): n
                 for n, w in enumerate(["one", "two", "three", "four", "five", "six"], 1)}
        face = "(?:%s)" % "|".join(re.escape(w) for w in sorted(words, key=len, reverse=True))
        return words, face, "(%s(?:, %s){4})" % (face, face)

    def category(self, k):
        names = [None, "Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Three of a Kind",
                 "Four of a Kind", "Full House", "Small Straight", "Large Straight", "Tarno", "Chance"]
        return self.t("Scoring", names[k])
