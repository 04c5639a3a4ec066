#!/usr/bin/env python3
"""Checks the naming rule of docs/naming.md on the declarations of the tree's C++ files.

It reads each file as text, without comments and literals, follows namespaces, classes and access
specifiers by their braces, and checks what each declaration at namespace or class scope names:
  types                                   PascalCase
  functions                               PascalCase, or camelCase for an accessor (no parameters)
  public data members                     camelCase
  private and protected data members      m + PascalCase
  static data members                     s + PascalCase
  file-local variables                    g + PascalCase
  constants at namespace or class scope   k + PascalCase
Names the game's design gives are kept as they stand: they are listed, with their class, in the allow list.
In tests/, a fixture's protected members and its helper functions may be camelCase: the test bodies read them
as fields of the game under test. Function bodies, enumerators and locals are not checked.

Usage: naming.py [--allow FILE] [--list] ROOT [DIR ...]
Prints one line per name that breaks the rule, as "path:line: Scope::name: why", and exits 1 when there is any.
With --list it prints only the "Scope::name" of each, one a line (to start an allow list).
"""
import argparse
import os
import re
import sys

PASCAL = re.compile(r"^[A-Z][A-Za-z0-9]*$")
CAMEL = re.compile(r"^[a-z][A-Za-z0-9]*$")
MEMBER = re.compile(r"^m[A-Z][A-Za-z0-9]*$")
STATIC = re.compile(r"^s[A-Z][A-Za-z0-9]*$")
GLOBAL = re.compile(r"^g[A-Z][A-Za-z0-9]*$")
CONSTANT = re.compile(r"^k[A-Z][A-Za-z0-9]*$")

# Names the language or the standard library requires of a type (coroutines, ranges and containers, hashing).
REQUIRED = {
    "promise_type", "get_return_object", "initial_suspend", "final_suspend", "return_void", "return_value",
    "yield_value", "unhandled_exception", "await_ready", "await_suspend", "await_resume", "await_transform",
    "begin", "end", "size", "empty", "data", "value_type", "iterator", "const_iterator", "hash", "main",
    "push_back", "pop_back", "emplace_back", "insert", "erase", "clear", "front", "back",
}
# Variables the system declares.
REQUIRED_VARIABLES = {"environ"}

KEYWORDS = {
    "alignas", "auto", "bool", "break", "case", "catch", "char", "class", "const", "consteval", "constexpr",
    "constinit", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete", "do", "double",
    "else", "enum", "explicit", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long",
    "mutable", "namespace", "new", "noexcept", "nullptr", "operator", "override", "final", "private", "protected",
    "public", "register", "return", "short", "signed", "sizeof", "static", "static_assert", "struct", "switch",
    "template", "this", "thread_local", "throw", "true", "try", "typedef", "typename", "union", "unsigned", "using",
    "virtual", "void", "volatile", "while", "requires", "concept",
}


def strip(text):
    """The text with comments, string and character literals and preprocessor lines blanked, lines kept."""
    out = []
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#":
            # A directive, with its continuation lines.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append(" \n")
                    i += 2
                    continue
                out.append(" ")
                i += 1
            continue
        if c == "\n":
            at_line_start = True
            out.append(c)
            i += 1
            continue
        if not c.isspace():
            at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                out.append(" ")
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join("\n" if ch == "\n" else " " for ch in text[i:end]))
            i = end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            end = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + "".join("\n" if ch == "\n" else " " for ch in text[i + 2:end]))
            i = end
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():
                out.append(" ")  # a digit separator
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def drop_templates(text):
    """The text without template argument lists, so that only the declaration's own parts remain."""
    prev = None
    while prev != text:
        prev = text
        text = re.sub(r"(\b[A-Za-z_]\w*\s*)<[^<>;{}()]*>", r"\1", text)
        text = re.sub(r"(\b[A-Za-z_]\w*\s*)<[^<>;{}]*>", r"\1", text)
    return text


class Scope:
    def __init__(self, kind, name="", access="public", local=False):
        self.kind = kind  # namespace, class, enum, block
        self.name = name
        self.access = access
        self.local = local  # an anonymous namespace (or inside one)


def classify(statement):
    """What a declaration at namespace or class scope declares: a list of (kind, name, facts)."""
    s = " ".join(statement.split())
    s = re.sub(r"\[\[[^\]]*\]\]", " ", s)
    s = re.sub(r"\balignas\s*\([^)]*\)", " ", s)
    s = re.sub(r"^template\s*<.*?>\s*(?=[A-Za-z_])", "", s)
    if re.match(r"^(class|struct|enum|union)\s+\w+\s*$", s):
        return []  # a forward declaration: the type is checked where it is defined
    if re.match(r"^typedef\s+struct\s+\w+\s+\w+$", s):
        return []  # a C library's handle type
    if not s or s.startswith(("using namespace", "friend ", "static_assert", "typedef ", "template class", "extern template")):
        if s.startswith("typedef "):
            m = re.search(r"(\w+)\s*$", s)
            return [("type", m.group(1), {})] if m else []
        return []
    s = re.sub(r"^template\s*<.*?>\s*(?=[A-Za-z_])", "", s)
    m = re.match(r"^using\s+(\w+)\s*=", s)
    if m:
        return [("type", m.group(1), {})]
    if s.startswith("using "):
        return []
    m = re.match(r"^(?:enum\s+(?:class|struct)\s+|enum\s+|class\s+|struct\s+|union\s+)(\w+)\s*(?::|$)", s)
    if m:
        return [("type", m.group(1), {})]
    body = drop_templates(s)
    # A pointer to a function: a variable named inside the first parentheses.
    m = re.match(r"^[^(=]*\(\s*\*\s*(\w+)\s*\)\s*\(", body)
    if m:
        return [("variable", m.group(1), {"static": body.startswith("static "), "const": False, "extern": False})]
    # A function: the first parenthesis follows the declarator's name (or an operator).
    m = re.match(r"^(.*?)(~?\b[A-Za-z_]\w*|operator\s*\S+?)\s*\(", body)
    if m and "=" not in m.group(1) and not re.search(r"\b(decltype|sizeof|alignof)\s*$", m.group(1)):
        name = m.group(2)
        prefix = m.group(1)
        if name.startswith("operator") or name.startswith("~") or "operator" in prefix.split():
            return []
        if name in KEYWORDS:
            return []
        if re.match(r'^extern\s*"\s*"', prefix):
            return []  # C linkage: a name another language calls, spelt as that side expects
        qualified = re.search(r"(\w+)\s*::\s*$", prefix)
        rest = body[m.end():]
        depth, params = 1, ""
        for ch in rest:
            if ch == "(":
                depth += 1
            elif ch == ")":
                depth -= 1
                if depth == 0:
                    break
            params += ch
        after = rest[len(params) + 1:]
        facts = {"params": params.strip() not in ("", "void"), "owner": qualified.group(1) if qualified else None,
                 "static": re.search(r"\bstatic\b", prefix) is not None,
                 "reads": re.match(r"^\s*const\b", after) is not None}
        if not prefix.strip() and not qualified:
            return []  # a constructor, or a macro's use
        return [("function", name, facts)]
    # A variable: what is left of each declarator before its initializer.
    head = re.split(r"=|\{", body, maxsplit=1)[0]
    # A pointer is constant only when const stands after its last star; a reference names what it binds.
    typed = head.rsplit("*", 1)[-1] if "*" in head else head
    facts = {
        "static": re.search(r"\bstatic\b", body) is not None,
        "const": re.search(r"\bconstexpr\b", head) is not None or
                 (re.search(r"\bconst\b", typed) is not None and "&" not in head),
        "extern": body.startswith("extern "),
    }
    declarators = []
    depth, current = 0, ""
    for ch in body:
        if ch in "({[":
            depth += 1
        elif ch in ")}]":
            depth -= 1
        if ch == "," and depth == 0:
            declarators.append(current)
            current = ""
        else:
            current += ch
    declarators.append(current)
    found = []
    for declarator in declarators:
        head = re.split(r"=|\{|\[|:(?!:)", declarator, maxsplit=1)[0]
        m = re.search(r"([A-Za-z_]\w*)\s*$", head)
        if not m or m.group(1) in KEYWORDS:
            continue
        if len(declarators) == 1 and len(head.split()) < 2 and "::" not in head and "*" not in head and "&" not in head:
            continue  # a lone word: a macro's use, not a declaration
        found.append(("variable", m.group(1), facts))
    return found


def check_name(kind, name, facts, scope):
    """Why the name breaks the rule, or None."""
    if (name in REQUIRED and kind != "variable") or name in REQUIRED_VARIABLES or (kind == "function" and name.startswith("BM_")):
        return None  # BM_: the benchmark library's names, by which results are kept
    if kind == "type":
        return None if PASCAL.match(name) else "a type is PascalCase"
    if kind == "function":
        if PASCAL.match(name):
            return None
        if CAMEL.match(name) and (not facts["params"] or facts["reads"] or facts.get("test")):
            return None  # in a test fixture, a helper that reads the game under test may take its cell
        return "an operation is PascalCase (an accessor, which reads, may be camelCase)"
    if scope.kind == "class":
        public = scope.access == "public"
        if facts["static"] and facts["const"]:
            if CONSTANT.match(name) or (public and CAMEL.match(name)):
                return None
            return "a class constant is k + PascalCase"
        if facts["static"]:
            # A public static may be a fact of the platform that reads as a property.
            if STATIC.match(name) or (public and CAMEL.match(name)):
                return None
            return "a static data member is s + PascalCase"
        if scope.access == "public" or (scope.access == "protected" and facts.get("test")):
            # A test fixture's protected members are the fields its test bodies read.
            return None if CAMEL.match(name) or MEMBER.match(name) and not public else "a public data member is camelCase"
        return None if MEMBER.match(name) else "a private or protected data member is m + PascalCase"
    if facts["const"]:
        return None if CONSTANT.match(name) else "a namespace-scope constant is k + PascalCase"
    if facts["extern"]:
        return None if GLOBAL.match(name) else "a global variable is g + PascalCase"
    return None if GLOBAL.match(name) else "a file-local variable is g + PascalCase"


def scan(path, text):
    """(line, scope name, name, why) for each declaration of the file that breaks the rule."""
    text = strip(text)
    faults = []
    scopes = [Scope("namespace")]
    statement, start = "", 0
    line = 1
    i, n = 0, len(text)

    def flush(end_line):
        nonlocal statement
        scope = scopes[-1]
        if scope.kind in ("namespace", "class") and statement.strip():
            for kind, name, facts in classify(statement):
                facts["test"] = path.startswith("tests" + os.sep)
                if kind == "function" and facts.get("owner") and scope.kind == "namespace":
                    owner = facts["owner"]
                else:
                    owner = scope.name if scope.kind == "class" else ""
                if kind == "variable" and scope.kind == "namespace" and not scope.local and not facts["const"] \
                        and not facts["static"] and "::" in statement:
                    continue  # the definition of a class's static member, checked at its declaration
                why = check_name(kind, name, facts, scope)
                if why:
                    faults.append((start, owner, name, why))
        statement = ""

    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
        scope = scopes[-1]
        if scope.kind in ("enum", "block"):
            if c == "{":
                scopes.append(Scope("block"))
            elif c == "}":
                scopes.pop()
                if scopes[-1].kind in ("namespace", "class") and scope.kind == "enum":
                    statement = "enum-body"
            i += 1
            continue
        if not statement.strip() and not c.isspace():
            start = line
        if c == ";":
            if statement != "enum-body":
                flush(line)
            statement = ""
        elif c == "{":
            s = " ".join(statement.split())
            bare = drop_templates(re.sub(r"^template\s*<.*?>\s*(?=[A-Za-z_])", "", s))
            m = re.match(r"^(?:\w+\s+)*(class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(?:alignas\s*\([^)]*\)\s*)?(\w+)?", bare)
            if re.match(r"^(inline\s+)?namespace\b", s):
                name = s.split()[-1] if len(s.split()) > 1 and s.split()[-1] != "namespace" else ""
                scopes.append(Scope("namespace", name, local=scope.local or not name))
                statement = ""
            elif s.startswith('extern ""'):
                scopes.append(Scope("namespace", scope.name, local=scope.local))
                statement = ""
            elif m and "(" not in bare.split(m.group(0), 1)[-1].split(":")[0] and "=" not in bare:
                name = m.group(2) or ""
                if name:
                    faults_type = check_name("type", name, {}, scope)
                    if faults_type:
                        faults.append((start, scope.name if scope.kind == "class" else "", name, faults_type))
                access = "private" if m.group(1) == "class" else "public"
                scopes.append(Scope("class", name, access, local=scope.local))
                statement = ""
            elif re.match(r"^(?:\w+\s+)*enum\b", bare) and "(" not in bare:
                m2 = re.match(r"^(?:\w+\s+)*enum\s+(?:class\s+|struct\s+)?(\w+)", bare)
                if m2:
                    why = check_name("type", m2.group(1), {}, scope)
                    if why:
                        faults.append((start, scope.name if scope.kind == "class" else "", m2.group(1), why))
                scopes.append(Scope("enum"))
                statement = "enum-body"
            elif re.search(r"\)\s*(const|noexcept|override|final|mutable|volatile|&|&&|->\s*[\w:<>,\s*&]+|\s)*$", bare) \
                    or re.search(r"\b(try|else|do)\s*$", bare) or bare.endswith(")"):
                # A function's body: the declaration is checked, the body skipped.
                flush(line)
                scopes.append(Scope("block"))
            else:
                # A brace initialiser, or one of a constructor's initialiser list: kept out of the statement.
                depth = 1
                j = i + 1
                while j < n and depth:
                    if text[j] == "{":
                        depth += 1
                    elif text[j] == "}":
                        depth -= 1
                    elif text[j] == "\n":
                        line += 1
                    j += 1
                statement += "{}"
                i = j
                continue
        elif c == "}":
            statement = ""
            if len(scopes) > 1:
                scopes.pop()
        elif c == ":" and scope.kind == "class" and re.match(r"^\s*(public|private|protected)\s*$", statement):
            scope.access = statement.strip()
            statement = ""
        else:
            statement += c
        i += 1
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--allow")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("root")
    parser.add_argument("dirs", nargs="*")
    args = parser.parse_args()
    allowed = set()
    if args.allow:
        with open(args.allow, encoding="utf-8") as f:
            allowed = {l.strip() for l in f if l.strip() and not l.startswith("#")}
    found = []
    dirs = args.dirs or ["."]
    for d in dirs:
        for base, subdirs, files in os.walk(os.path.join(args.root, d)):
            subdirs[:] = sorted(x for x in subdirs if not x.startswith(".") and x != "build" and not x.startswith("build-"))
            for f in sorted(files):
                if not f.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(base, f)
                with open(path, encoding="utf-8", errors="replace") as fh:
                    text = fh.read()
                rel = os.path.relpath(path, args.root)
                for line, owner, name, why in scan(rel, text):
                    key = f"{owner}::{name}"
                    if key in allowed:
                        continue
                    found.append((rel, line, key, why))
    if args.list:
        for key in sorted({k for _, _, k, _ in found}):
            print(key)
    else:
        for rel, line, key, why in found:
            print(f"{rel}:{line}: {key}: {why}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
