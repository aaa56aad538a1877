"""What virbo.exe and the setup tell Windows of themselves, read from their resources.

    tst_resources.py PROGRAM SETUP VERSION COMPANY

Both: the version information of the project's one version, with its name and makers, and a
manifest that asks for no elevation (the setup installs for the current user unless run as
administrator), the themed common controls and names the Windows versions it is written for.
The program besides: per-monitor-v2 DPI awareness, which Qt sets at start-up too and assumes
when Windows says it was set already, and the terminal-server flag for Remote Desktop servers.
"""

import os
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from peresources import TERMINAL_SERVER_AWARE, PeFile  # noqa: E402
from xdesktop import Cases  # noqa: E402

NS = {"v1": "urn:schemas-microsoft-com:asm.v1", "v3": "urn:schemas-microsoft-com:asm.v3",
      "compat": "urn:schemas-microsoft-com:compatibility.v1",
      "ws2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
      "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
PRODUCT = "Virbo"


def manifest_of(pe):
    text = pe.manifest()
    assert text, "no manifest"
    return ElementTree.fromstring(text)


def asks_as_invoker_with_common_controls(path):
    root = manifest_of(PeFile(path))
    levels = [e.get("level") for e in root.iterfind(".//v3:requestedExecutionLevel", NS)]
    assert levels == ["asInvoker"], f"execution level {levels}"
    controls = [e.get("version") for e in root.iterfind(".//v1:dependentAssembly/"
                                                        "v1:assemblyIdentity", NS)
                if e.get("name") == "Microsoft.Windows.Common-Controls"]
    assert controls == ["6.0.0.0"], f"common controls {controls}"
    systems = [e.get("Id") for e in root.iterfind(".//compat:supportedOS", NS)]
    assert WINDOWS_10 in systems, f"supported systems {systems}"


def scales_per_monitor_v2(path):
    pe = PeFile(path)
    root = manifest_of(pe)
    awareness = [e.text for e in root.iterfind(".//ws2016:dpiAwareness", NS)]
    assert awareness and awareness[0].split(",")[0].strip() == "PerMonitorV2", awareness
    # What Windows before the 2016 form reads: per monitor as well.
    aware = [e.text for e in root.iterfind(".//ws2005:dpiAware", NS)]
    assert aware == ["true/pm"], aware
    assert pe.dll_characteristics & TERMINAL_SERVER_AWARE, \
        f"not terminal-server aware: {pe.dll_characteristics:#06x}"


def tells_its_version(path, version, company, description):
    found = PeFile(path).version()
    assert found, "no version information"
    file_version, product_version, strings = found
    numbers = tuple(int(n) for n in version.split("."))
    numbers += (0,) * (4 - len(numbers))
    assert file_version == numbers and product_version == numbers, \
        f"fixed versions {file_version}, {product_version} for {version}"
    wanted = {"ProductName": PRODUCT, "CompanyName": company, "ProductVersion": version,
              "FileVersion": ".".join(map(str, numbers))}
    told = {key: strings.get(key) for key in wanted}
    assert told == wanted, f"told {told}"
    assert description in strings.get("FileDescription", ""), strings.get("FileDescription")


def main():
    program, setup, version, company = sys.argv[1:5]
    cases = Cases()
    for name, path in (("virbo.exe", program), ("the setup", setup)):
        cases.run(f"{name}: no elevation, common controls 6, Windows 10",
                  asks_as_invoker_with_common_controls, path)
    cases.run("virbo.exe: per-monitor-v2 DPI awareness, terminal-server aware",
              scales_per_monitor_v2, program)
    cases.run("virbo.exe: its version, name and makers", tells_its_version, program, version,
              company, "Hungarian")
    cases.run("the setup: its version, name and makers", tells_its_version, setup, version,
              company, "setup")
    return cases.finish()


if __name__ == "__main__":
    sys.exit(main())
