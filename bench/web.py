#!/usr/bin/python3
"""The browser build's first visit: the bytes it takes from the network, as sent (compressed),
and the time from the navigation to the menu's first frame, on loopback and at an emulated
20 Mbit/s. Each round is a headless Chromium with an empty profile (no cache, no service
worker) on the site as packaging/web/serve.py serves it; the table holds the medians.
Usage: web.py SITE_FOLDER [ROUNDS]
"""
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
from browser import Browser, Site, wait_for  # noqa: E402

LINES = {"loopback": None, "20 Mbit/s": 20e6 / 8}
MENU_SHOWN = ("(p => p && p.calledRun && p.UTF16ToString(p._virbo_state()).includes("
              "'\"name\":\"alap\"'))(window.virboProgram)")
# Two animation frames after the menu is open: the first draws it.
FRAME_TIME = "new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => " \
             "r(performance.now()))))"


def first_visit(site, throughput):
    """Bytes received (as sent) and milliseconds from the navigation to the menu drawn."""
    browser = Browser()
    try:
        received = []
        browser.on_event = lambda event: event["method"] == "Network.loadingFinished" and \
            received.append(event["params"]["encodedDataLength"])
        browser.call("Network.enable")
        browser.call("Network.setCacheDisabled", cacheDisabled=True)
        if throughput:
            browser.call("Network.emulateNetworkConditions", offline=False, latency=20,
                         downloadThroughput=throughput, uploadThroughput=throughput)
        browser.open(site.url)
        wait_for(lambda: browser.evaluate(MENU_SHOWN), 120, "the menu")
        milliseconds = browser.evaluate(FRAME_TIME)
        return sum(received), milliseconds
    finally:
        browser.stop()


def main():
    folder = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    site = Site(folder)
    try:
        print(f"first visit of {folder}, median of {rounds} rounds")
        print(f"{'line':<12}{'received MB':>14}{'menu drawn s':>16}")
        for name, throughput in LINES.items():
            runs = [first_visit(site, throughput) for _ in range(rounds)]
            megabytes = statistics.median(r[0] for r in runs) / 1e6
            seconds = statistics.median(r[1] for r in runs) / 1e3
            print(f"{name:<12}{megabytes:>14.2f}{seconds:>16.2f}")
    finally:
        site.stop()


if __name__ == "__main__":
    main()
