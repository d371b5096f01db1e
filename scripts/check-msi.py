#!/usr/bin/env python3
"""Checks a Windows Installer package's tables against the rules of Microsoft's ICE reference that
say where a package installs for whom, which neither wixl nor Wine's msiexec applies:
  check-msi.py PACKAGE.msi       the package's tables, read with msitools' `msiinfo export`
  check-msi.py --tables FOLDER   tables as `msiinfo export` writes them, one TABLE.idt each
                                 (a missing one is empty), for the test of this check itself
Prints one line per fault, "RULE: what is wrong", and exits 1 when there is one, 0 when there is
none, 2 when the tables cannot be read.

The rules, each as Microsoft's ICE reference (or the table's own page) states it:
  Registry  a Registry row's Root is -1 (HKMU: HKCU per user, HKLM per machine), 0 (HKCR),
            1 (HKCU), 2 (HKLM) or 3 (HKU), and nothing else.
  KeyPath   a component's key path is a File row of its own or, with the RegistryKeyPath
            attribute (4), a Registry row of its own (ICE43's last case).
  Refs      the rows each row names exist (Directory, Component, Feature), and every component
            is in a feature (ICE21).
  ICE38     a component installed under the user's profile has an HKCU registry value as its key
            path.
  ICE43     a component with a non-advertised shortcut has a registry value under HKCU, Root 1 or
            -1, as its key path.
  ICE57     no component mixes per-user and per-machine data: its files, registry values,
            non-advertised shortcuts and, with no key path, its folder.
  ICE64     every folder the package makes in the user's profile has a RemoveFile row that
            removes it (FileName empty) on removal.
  ICE77     every custom action that runs in the script (deferred, 0x400) is sequenced between
            InstallInitialize and InstallFinalize.
  ICE90     no shortcut's folder under the user's profile is a public property (ALL CAPS).
  ICE91     no file or shortcut goes to a folder that is per-user whatever ALLUSERS says, in a
            package that may be installed per machine.
  Codepage  a database with the neutral code page (0) holds ASCII text only.

Per user or per machine: a package whose Property table does not set ALLUSERS=1 installs per user
by default, and ALLUSERS=1 on the command line (as deployment tools give it) installs it per
machine, so the rules that depend on it are applied to both installs. The Start menu, desktop,
startup, templates and administrative tools folders are the user's in the one and all users' in
the other (the ALLUSERS and MSIINSTALLPERUSER properties), as are Root -1 and Root 0; the folders
ICE91 lists are the user's in both. Program Files counts as all users', as the ICEs count it.
"""
import os
import subprocess
import sys

PER_USER_ONLY = {  # ICE91's list: per user whatever ALLUSERS says
    "AppDataFolder", "FavoritesFolder", "NetHoodFolder", "PersonalFolder", "PrintHoodFolder",
    "RecentFolder", "SendToFolder", "MyPicturesFolder", "LocalAppDataFolder"}
BY_ALLUSERS = {  # the user's per user, all users' per machine
    "DesktopFolder", "ProgramMenuFolder", "StartMenuFolder", "StartupFolder", "TemplateFolder",
    "AdminToolsFolder"}
ROOTS = {-1: "HKMU", 0: "HKCR", 1: "HKCU", 2: "HKLM", 3: "HKU"}
REGISTRY_KEY_PATH = 0x4  # msidbComponentAttributesRegistryKeyPath
ODBC_KEY_PATH = 0x20  # msidbComponentAttributesODBCDataSource
IN_SCRIPT = 0x400  # msidbCustomActionTypeInScript
ON_REMOVE = 0x2  # msidbRemoveFileInstallModeOnRemove
INSTALLS = {"user": "the per-user install", "machine": "the per-machine install"}


def parse(text):
    """The rows of one table as msiinfo export writes it: three header lines (the column names,
    their types, the table's name and keys), then one tab-separated row a line."""
    lines = text.replace("\r\n", "\n").split("\n")
    if len(lines) < 3:
        return []
    names = lines[0].split("\t")
    rows = []
    for line in lines[3:]:
        if line == "":
            continue
        values = line.split("\t")
        values += [""] * (len(names) - len(values))
        rows.append(dict(zip(names, values)))
    return rows


def read_package(package):
    listed = subprocess.run(["msiinfo", "tables", package], capture_output=True, text=True)
    if listed.returncode != 0:
        raise OSError(f"msiinfo cannot read {package}: {listed.stderr.strip()}")
    tables, texts = {}, {}
    for name in listed.stdout.split():
        exported = subprocess.run(["msiinfo", "export", package, name], capture_output=True)
        if exported.returncode != 0:
            continue  # the summary information and other streams that are no tables
        texts[name] = exported.stdout.decode("utf-8", "replace")
        tables[name] = parse(texts[name])
    return tables, texts


def read_folder(folder):
    tables, texts = {}, {}
    for entry in sorted(os.listdir(folder)):
        if entry.endswith(".idt"):
            with open(os.path.join(folder, entry), encoding="utf-8") as file:
                texts[entry[:-4]] = file.read()
            tables[entry[:-4]] = parse(texts[entry[:-4]])
    return tables, texts


def as_int(value):
    try:
        return int(value)
    except ValueError:
        return None


def check(tables, texts):
    faults = []
    fault = lambda rule, what: faults.append(f"{rule}: {what}")  # noqa: E731
    rows = lambda name: tables.get(name, [])  # noqa: E731

    properties = {row["Property"]: row["Value"] for row in rows("Property")}
    installs = ["machine"] if properties.get("ALLUSERS") == "1" else ["user", "machine"]
    directories = {row["Directory"]: row for row in rows("Directory")}
    components = {row["Component"]: row for row in rows("Component")}
    files = {row["File"]: row for row in rows("File")}
    registry = {row["Registry"]: row for row in rows("Registry")}
    features = {row["Feature"] for row in rows("Feature")}

    def ancestors(directory):
        """The folder and the ones it is in, up to the root (a loop stops the walk)."""
        seen = []
        while directory in directories and directory not in seen:
            seen.append(directory)
            directory = directories[directory]["Directory_Parent"]
        return seen

    def folder_scope(directory, install):
        chain = ancestors(directory)
        if PER_USER_ONLY & set(chain):
            return "user"
        if BY_ALLUSERS & set(chain):
            return install
        return "machine"

    def root_scope(root, install):
        if root in (-1, 0):
            return install
        return {1: "user", 2: "machine", 3: "machine"}.get(root)

    def profile_root(directory):
        names = [d for d in ancestors(directory) if d in PER_USER_ONLY | BY_ALLUSERS]
        return names[0] if names else directory

    # Registry: the roots the table allows.
    for row in rows("Registry") + rows("RemoveRegistry"):
        key = row.get("Registry") or row.get("RemoveRegistry")
        if as_int(row["Root"]) not in ROOTS:
            fault("Registry", f"row {key} has Root {row['Root']}; the table allows -1 (HKMU), "
                  "0 (HKCR), 1 (HKCU), 2 (HKLM) and 3 (HKU)")

    # Refs: the rows named exist; every component is in a feature.
    for name, row in directories.items():
        parent = row["Directory_Parent"]
        if parent and parent != name and parent not in directories:
            fault("Refs", f"directory {name} is in {parent}, which is no directory")
    named_rows = [("Component", "Directory_", directories), ("File", "Component_", components),
                  ("Registry", "Component_", components), ("Shortcut", "Directory_", directories),
                  ("Shortcut", "Component_", components), ("RemoveFile", "Component_", components),
                  ("CreateFolder", "Directory_", directories),
                  ("CreateFolder", "Component_", components),
                  ("FeatureComponents", "Feature_", features),
                  ("FeatureComponents", "Component_", components)]
    for table, column, known in named_rows:
        for row in rows(table):
            if row[column] not in known:
                fault("Refs", f"a {table} row names {column[:-1].lower()} {row[column]}, which is "
                      "not there")
    for row in rows("RemoveFile"):
        if row["DirProperty"] not in directories and row["DirProperty"] not in properties:
            fault("Refs", f"RemoveFile row {row['FileKey']} names {row['DirProperty']}, which is "
                  "neither a directory nor a property")
    in_features = {row["Component_"] for row in rows("FeatureComponents")}
    for name in components:
        if name not in in_features:
            fault("Refs", f"component {name} is in no feature (ICE21)")

    # KeyPath: a file or a registry value of the component's own.
    def key_registry(component):
        """The component's key path registry row, when its key path is one."""
        row = components[component]
        if not as_int(row["Attributes"]) & REGISTRY_KEY_PATH:
            return None
        return registry.get(row["KeyPath"])

    for name, row in components.items():
        attributes, key = as_int(row["Attributes"]) or 0, row["KeyPath"]
        if not key or attributes & ODBC_KEY_PATH:
            continue
        if attributes & REGISTRY_KEY_PATH:
            if key not in registry or registry[key]["Component_"] != name:
                fault("KeyPath", f"component {name}'s key path {key} is no Registry row of its own")
        elif key not in files or files[key]["Component_"] != name:
            fault("KeyPath", f"component {name}'s key path {key} is no File row of its own")

    def key_path_words(component):
        row = components[component]
        if not row["KeyPath"]:
            return "no key path (its folder)"
        if as_int(row["Attributes"]) & REGISTRY_KEY_PATH:
            found = registry.get(row["KeyPath"])
            root = ROOTS.get(as_int(found["Root"]), "Root " + found["Root"]) if found else "?"
            return f"the registry value {row['KeyPath']} under {root}"
        return f"the file {row['KeyPath']}"

    def in_installs(failed):
        return "in both installs" if len(failed) > 1 else f"in {INSTALLS[failed[0]]}"

    # ICE38: under the user's profile, an HKCU key path.
    for name, row in components.items():
        found = key_registry(name)
        root = as_int(found["Root"]) if found else None
        failed = [install for install in installs
                  if folder_scope(row["Directory_"], install) == "user"
                  and not (root == 1 or (root == -1 and install == "user"))]
        if failed:
            fault("ICE38", f"component {name} installs under the user's profile "
                  f"({profile_root(row['Directory_'])}) {in_installs(failed)}; its key path "
                  f"must be a registry value under HKCU, not {key_path_words(name)}")

    # ICE43: a non-advertised shortcut's component, an HKCU (1) or HKMU (-1) key path.
    shortcut_components = {}
    for row in rows("Shortcut"):
        if row["Target"] not in features:  # a feature as the target: an advertised shortcut
            shortcut_components.setdefault(row["Component_"], []).append(row)
    for name in sorted(shortcut_components):
        if name not in components:
            continue
        found = key_registry(name)
        if not found or as_int(found["Root"]) not in (1, -1):
            fault("ICE43", f"component {name} has non-advertised shortcuts; its key path must be "
                  f"a registry value with Root 1 or -1, not {key_path_words(name)}")

    # ICE57: one component, one kind of data.
    def mixed(name, install):
        """The component's per-user and per-machine data in the install, when it has both."""
        row = components[name]
        data = []  # (what, scope)
        for file in files.values():
            if file["Component_"] == name:
                data.append((f"the file {file['File']}", folder_scope(row["Directory_"], install)))
        for value in registry.values():
            if value["Component_"] == name and as_int(value["Root"]) in ROOTS:
                data.append((f"the registry value {value['Registry']} under "
                             f"{ROOTS[as_int(value['Root'])]}",
                             root_scope(as_int(value["Root"]), install)))
        for shortcut in shortcut_components.get(name, []):
            data.append((f"the shortcut {shortcut['Shortcut']}",
                         folder_scope(shortcut["Directory_"], install)))
        if not row["KeyPath"]:
            data.append((f"its folder {row['Directory_']}",
                         folder_scope(row["Directory_"], install)))
        mine = [what for what, scope in data if scope == "user"]
        everyones = [what for what, scope in data if scope == "machine"]
        return (mine, everyones) if mine and everyones else None

    for name in components:
        failed = [install for install in installs if mixed(name, install)]
        if failed:
            mine, everyones = mixed(name, failed[0])
            fault("ICE57", f"component {name} mixes per-user data ({', '.join(mine)}) with "
                  f"per-machine data ({', '.join(everyones)}) {in_installs(failed)}")

    # ICE64: the folders made in the profile are removed.
    removed = {row["DirProperty"] for row in rows("RemoveFile")
               if not row["FileName"] and (as_int(row["InstallMode"]) or 0) & ON_REMOVE}
    for name, row in directories.items():
        made = row["Directory_Parent"] and row["DefaultDir"] not in (".", "") \
            and name not in PER_USER_ONLY | BY_ALLUSERS
        in_profile = any(folder_scope(name, install) == "user" for install in installs)
        if made and in_profile and name not in removed:
            fault("ICE64", f"the folder {name} ({row['DefaultDir']}) is in the user's profile "
                  f"({profile_root(name)}) but no RemoveFile row removes it")

    # ICE77: in-script custom actions inside the script.
    sequence = {row["Action"]: as_int(row["Sequence"]) for row in rows("InstallExecuteSequence")}
    first, last = sequence.get("InstallInitialize"), sequence.get("InstallFinalize")
    for row in rows("CustomAction"):
        at = sequence.get(row["Action"])
        if (as_int(row["Type"]) or 0) & IN_SCRIPT and at is not None and first and last \
                and not first < at < last:
            fault("ICE77", f"the in-script custom action {row['Action']} is at {at}, outside "
                  f"InstallInitialize ({first}) to InstallFinalize ({last})")

    # ICE90: no public property as a shortcut's folder in the profile.
    for row in rows("Shortcut"):
        folder = row["Directory_"]
        in_profile = any(folder_scope(folder, install) == "user" for install in installs)
        if in_profile and folder == folder.upper() and any(c.isalpha() for c in folder):
            fault("ICE90", f"the shortcut {row['Shortcut']}'s folder {folder} is a public "
                  "property under the user's profile")

    # ICE91: nothing in a per-user-only folder of a package that may be per machine.
    if "machine" in installs:
        for file in files.values():
            component = components.get(file["Component_"])
            if component and PER_USER_ONLY & set(ancestors(component["Directory_"])):
                fault("ICE91", f"the file {file['File']} goes to the per-user folder "
                      f"{profile_root(component['Directory_'])}, which does not follow ALLUSERS: "
                      "a per-machine install leaves it to the installing user alone")
        for row in rows("Shortcut"):
            if PER_USER_ONLY & set(ancestors(row["Directory_"])):
                fault("ICE91", f"the shortcut {row['Shortcut']} goes to the per-user folder "
                      f"{profile_root(row['Directory_'])}, which does not follow ALLUSERS")

    # Codepage: a neutral database holds ASCII alone.
    codepage = texts.get("_ForceCodepage", "").split()
    if not codepage or codepage[0] == "0":
        for name, text in sorted(texts.items()):
            if not name.startswith("_") and any(ord(c) > 0x7F for c in text):
                fault("Codepage", f"the table {name} holds text other than ASCII in a database "
                      "with the neutral code page (0)")
    return faults


def main(argv):
    if len(argv) == 3 and argv[1] == "--tables":
        source, read = argv[2], read_folder
    elif len(argv) == 2 and not argv[1].startswith("-"):
        source, read = argv[1], read_package
    else:
        print("usage: check-msi.py PACKAGE.msi | check-msi.py --tables FOLDER", file=sys.stderr)
        return 2
    try:
        tables, texts = read(source)
    except OSError as error:
        print(f"check-msi: {error}", file=sys.stderr)
        return 2
    if "Component" not in tables:
        print(f"check-msi: {source} has no Component table", file=sys.stderr)
        return 2
    faults = check(tables, texts)
    for line in faults:
        print(line)
    if faults:
        print(f"check-msi: {source}: {len(faults)} faults", file=sys.stderr)
        return 1
    print(f"check-msi: {source}: no faults (registry roots, key paths, references, ICE38, ICE43, "
          "ICE57, ICE64, ICE77, ICE90, ICE91, code page)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
