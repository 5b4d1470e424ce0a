#!/usr/bin/env python3
"""Checks that the files of each library unit cannot change one another.

A unit is one compile of several .cpp files included one after another. What
one file declares at namespace scope is seen by the files after it: a helper
of the same name with other parameters becomes an overload silently, a
constant or alias of the same name hides or is hidden. So no name may be
declared at namespace scope by two files of a unit (functions, variables,
types, aliases, namespace aliases, enumerators of unscoped enums), unless both
declare it with the same text (an alias or namespace alias meaning the same
thing). A using directive or declaration at namespace scope, or a macro left
defined at the end of a file, would reach the files after it: neither may be
in a file that has another after it in its unit (the build closes a unit after
such a file).

The reading is textual (comments, strings and preprocessor lines removed, the
braces followed), which the project's format keeps simple; it takes a second
for the whole library.

Usage: check_units.py LIST   (LIST: one unit a line, its .cpp files separated
by '|', absolute paths, as the build writes it in units/units.list)
"""

import os
import re
import sys

TOKEN = re.compile(
    r'''(?P<raw>R"(?P<delim>[^(\s]*)\((?:.|\n)*?\)(?P=delim)")'''
    r'''|(?P<string>"(?:\\.|[^"\\\n])*")'''
    r"""|(?P<char>'(?:\\.|[^'\\\n])+')"""
    r'''|(?P<comment>//[^\n]*|/\*(?:.|\n)*?\*/)'''
    r'''|(?P<number>\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.']|)*)'''
    r'''|(?P<word>[A-Za-z_][A-Za-z_0-9]*)'''
    r'''|(?P<punct>::|->|\S)''')

KEYWORDS = {
    'const', 'constexpr', 'static', 'inline', 'extern', 'volatile', 'mutable',
    'thread_local', 'unsigned', 'signed', 'struct', 'class', 'union', 'enum',
    'typename', 'template', 'noexcept', 'override', 'final', 'auto', 'void',
    'int', 'char', 'bool', 'short', 'long', 'float', 'double', 'operator',
    'alignas', 'decltype', 'sizeof', 'return', 'new', 'delete', 'true', 'false',
    'nullptr', 'this', 'constinit', 'consteval', '__attribute__',
}


def strip_preprocessor(text):
    """Returns the text without its preprocessor lines, and the macros it
    leaves defined."""
    defined = []
    kept = []
    lines = text.split('\n')
    index = 0
    while index < len(lines):
        line = lines[index]
        if re.match(r'\s*#', line):
            whole = line
            while whole.endswith('\\') and index + 1 < len(lines):
                index += 1
                whole = whole[:-1] + ' ' + lines[index]
            match = re.match(r'\s*#\s*(define|undef)\s+([A-Za-z_][A-Za-z_0-9]*)', whole)
            if match and match.group(1) == 'define':
                defined.append(match.group(2))
            elif match and match.group(2) in defined:
                defined = [name for name in defined if name != match.group(2)]
            kept.append('')
        else:
            kept.append(line)
        index += 1
    return '\n'.join(kept), sorted(set(defined))


def tokens(text):
    for match in TOKEN.finditer(text):
        kind = match.lastgroup
        if kind in ('comment',):
            continue
        if kind in ('raw', 'string', 'char'):
            yield ('string', '"')
        elif kind == 'delim':
            yield ('string', '"')
        else:
            yield (kind, match.group(0))


def top_level(words):
    """The tokens of a statement outside (), [] and <> brackets, with the
    position of each in the statement."""
    depth = 0
    angle = 0
    for position, token in enumerate(words):
        if token in ('(', '['):
            if depth == 0 and angle == 0:
                yield position, token
            depth += 1
        elif token in (')', ']'):
            depth -= 1
        elif depth == 0 and token == '<':
            angle += 1
        elif depth == 0 and token == '>' and angle:
            angle -= 1
        elif depth == 0 and angle == 0:
            yield position, token


def identifier(token):
    return re.match(r'[A-Za-z_][A-Za-z_0-9]*$', token) and token not in KEYWORDS


def drop_template_heads(words):
    while words and words[0] == 'template' and len(words) > 1 and words[1] == '<':
        angle = 0
        for position in range(1, len(words)):
            if words[position] == '<':
                angle += 1
            elif words[position] == '>':
                angle -= 1
                if angle == 0:
                    words = words[position + 1:]
                    break
        else:
            return []
    return words


def closing(words, index, opening, closing_token):
    """The position of the bracket that closes the one at INDEX."""
    depth = 0
    while index < len(words):
        if words[index] == opening:
            depth += 1
        elif words[index] == closing_token:
            depth -= 1
            if depth == 0:
                break
        index += 1
    return index


def strip_attributes(words):
    """The statement without its [[attributes]] and __attribute__((...))."""
    out = []
    index = 0
    while index < len(words):
        if words[index] == '[' and words[index + 1:index + 2] == ['[']:
            index = closing(words, index, '[', ']') + 1
        elif words[index] == '__attribute__':
            index = closing(words, index + 1, '(', ')') + 1
        else:
            out.append(words[index])
            index += 1
    return out


def declared(words, opens_body):
    """The kind and name a namespace-scope statement declares, or None; words
    run up to the statement's ';' or its body's '{'."""
    words = strip_attributes(drop_template_heads(words))
    if not words:
        return None
    if words[0] == '{}':
        names = [token for _, token in top_level(words) if identifier(token)]
        return ('variable', names[0]) if names else None
    if words[0] == 'using':
        if len(words) > 2 and words[1] != 'namespace' and words[2] == '=':
            return ('alias', words[1])
        return ('using', ' '.join(words))
    if words[0] == 'typedef':
        level = [token for _, token in top_level(words)]
        if '(' in words and words[words.index('(') + 1:words.index('(') + 2] == ['*']:
            return ('alias', words[words.index('(') + 2])
        names = [token for token in level if identifier(token)]
        return ('alias', names[-1]) if names else None
    if words[0] == 'namespace':
        if len(words) > 2 and words[2] == '=':
            return ('namespace alias', words[1])
        return None
    if words[0] in ('static_assert', 'extern', 'friend'):
        return None
    level = list(top_level(words))
    flat = [token for _, token in level]
    # A type: class, struct, union or enum with its name (not a variable of
    # one, which has a name after the type's, nor a forward declaration).
    for position, token in level:
        if token in ('class', 'struct', 'union', 'enum'):
            rest = words[position + 1:]
            while rest and rest[0] in ('class', 'struct'):
                rest = rest[1:]
            if token == 'enum' and opens_body and (not rest or rest[0] == ':'):
                return ('enum', None)
            if not rest or not identifier(rest[0]):
                return None
            if len(rest) > 1 and rest[1] == '::':
                return None
            if opens_body and (len(rest) == 1 or rest[1] in (':', 'final')):
                return ('enum' if token == 'enum' else 'type', rest[0])
            if len(rest) == 1 or rest[1] == ':':
                # A declaration ahead of the type's own.
                return None
            break
    if '=' in flat:
        before = flat[:flat.index('=')]
    elif '(' in flat:
        # A function: the name before its parameters; a qualified name is a
        # member's or another namespace's, declared elsewhere.
        position = flat.index('(')
        if position == 0 or not identifier(flat[position - 1]):
            return None
        if position >= 2 and flat[position - 2] in ('::', 'operator', '~'):
            return None
        if position == 1:
            # A macro's call or a constructor's: no type before the name.
            return None
        return ('function', flat[position - 1])
    else:
        before = flat
    names = [token for token in before if identifier(token)]
    # A declaration names a type before its name (a macro's call does not).
    if not names or before.index(names[-1]) == 0:
        return None
    name = names[-1]
    index = len(before) - 1 - before[::-1].index(name)
    if index > 0 and before[index - 1] == '::':
        return None
    # Further declarators of the statement: each name after a comma.
    more = [flat[position + 1] for position in range(len(flat) - 1)
            if flat[position] == ',' and identifier(flat[position + 1])]
    return ('variable', name, more) if more else ('variable', name)


def local(kind, statement, anonymous):
    """Whether a declaration is the file's own: a function or variable with
    external linkage is one a header declares for all (its overloads are
    meant to meet), or the link would reject the pair."""
    if kind not in ('function', 'variable') or any(anonymous):
        return True
    if kind == 'function':
        return 'static' in statement
    return bool({'static', 'const', 'constexpr'} & set(statement)) and 'extern' not in statement and 'inline' not in statement


def enumerators(body):
    names = []
    depth = 0
    expect = True
    for token in body:
        if token in ('(', '{', '['):
            depth += 1
        elif token in (')', '}', ']'):
            depth -= 1
        elif depth == 0 and token == ',':
            expect = True
        elif depth == 0 and expect and identifier(token):
            names.append(token)
            expect = False
    return names


ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE_DIRS = [os.path.join(ROOT, 'camlib'), os.path.join(ROOT, 'include')]


def included(path, memo={}):
    """The project's headers a file reads, itself and all they include."""
    if path in memo:
        return memo[path]
    memo[path] = {path}
    with open(path, encoding='utf-8', errors='replace') as handle:
        names = re.findall(r'^\s*#\s*include\s*"([^"]+)"', handle.read(), re.M)
    found = {path}
    for name in names:
        for folder in [os.path.dirname(path)] + INCLUDE_DIRS:
            candidate = os.path.normpath(os.path.join(folder, name))
            if os.path.isfile(candidate):
                found |= included(candidate)
                break
    memo[path] = found
    return found


def read(path, header=False):
    """What the file declares at namespace scope, its using directives and
    declarations there, and the macros it leaves defined. Of a header, every
    name counts: its functions and variables are those its readers see."""
    with open(path, encoding='utf-8', errors='replace') as handle:
        text, macros = strip_preprocessor(handle.read())
    words = [token for _, token in tokens(text)]
    names = {}
    usings = []
    statement = []
    path = []
    pushed = []
    anonymous = []
    index = 0
    while index < len(words):
        token = words[index]
        if token == ';':
            found = declared(statement, False)
            if found and found[0] == 'using':
                usings.append(found[1])
                # A using declaration declares the names it brings.
                if statement[1:2] != ['namespace']:
                    for position, token in enumerate(statement):
                        if identifier(token) and statement[position + 1:position + 2] in ([','], []):
                            names.setdefault((tuple(path), token), set()).add(('using declaration', ' '.join(statement)))
            elif found and not (header or local(found[0], statement, anonymous)):
                pass
            elif found:
                for name in [found[1]] + (found[2] if len(found) > 2 else []):
                    names.setdefault((tuple(path), name), set()).add((found[0], ' '.join(statement)))
            statement = []
        elif token == '{':
            # A namespace or extern "C" block keeps namespace scope inside;
            # any other brace opens a body, read here to its end.
            if (statement[:1] == ['namespace'] and '=' not in statement
                    or statement == ['extern', '"']):
                # An anonymous namespace's names are its enclosing one's.
                opened = [token for token in statement[1:] if identifier(token)]
                path.extend(opened)
                pushed.append(len(opened))
                anonymous.append(statement == ['namespace'])
                statement = []
            else:
                found = declared(statement, True)
                start = index
                index = closing(words, index, '{', '}')
                if found and not (header or local(found[0], statement, anonymous)):
                    found = ('external', None)
                elif found:
                    if found[1]:
                        names.setdefault((tuple(path), found[1]), set()).add((found[0], ' '.join(statement)))
                    if found[0] == 'enum' and not (len(statement) > 1 and statement[1] in ('class', 'struct')):
                        for name in enumerators(words[start + 1:index]):
                            names.setdefault((tuple(path), name), set()).add(('enumerator', name))
                if found and found[0] in ('function', 'external') or not found and '=' not in statement:
                    statement = []
                elif found and found[0] in ('type', 'enum'):
                    # What follows a type's body up to its ';' names
                    # variables of it, if anything.
                    statement = ['{}']
                else:
                    statement.append('{}')
        elif token == '}':
            for _ in range(pushed.pop() if pushed else 0):
                path.pop()
            if anonymous:
                anonymous.pop()
            statement = []
        else:
            statement.append(token)
        index += 1
    return names, usings, macros


def same_meaning(first, second):
    """Two declarations of a name that may share a unit: the same alias."""
    kinds = {kind for kind, _ in first | second}
    return kinds <= {'alias', 'namespace alias'} and {text for _, text in first} == {text for _, text in second}


def meet(spaces, other_spaces):
    """Whether names in two namespaces meet: in the same one, or one in a
    namespace that encloses the other's, where the inner hides the outer."""
    shorter = min(len(spaces), len(other_spaces))
    return spaces[:shorter] == other_spaces[:shorter]


FILES = {}
HEADERS = {}


def declarations(path):
    if path not in FILES:
        FILES[path] = read(path)
    return FILES[path]


def header_names(path):
    if path not in HEADERS:
        HEADERS[path] = read(path, header=True)[0]
    return HEADERS[path]


def clash(names, other_names, where, deeper=False):
    """A name of NAMES that one of OTHER_NAMES meets. With DEEPER, only a
    name of OTHER_NAMES in the same namespace or one inside it counts: the
    code that reads NAMES finds it first, where a name further out leaves the
    code finding what it did."""
    for (spaces, name), own in names.items():
        for (other_spaces, other_name), other in other_names.items():
            if deeper and other_spaces[:len(spaces)] != spaces:
                continue
            if other_name == name and meet(spaces, other_spaces) and not same_meaning(own, other):
                kinds = sorted({kind for kind, _ in own | other})
                return f'{name} ({", ".join(kinds)}) is declared at namespace scope by {where} too'
    return None


def headers_clash(first_headers, second_headers, first, second):
    """A name two headers declare in one namespace, the first read by FIRST
    only and the second by SECOND, with two meanings (overloads of a function excepted: a
    header declares them for all its readers). Headers nest their names as
    the library's API does, which every reader of both already sees."""
    index = {}
    for header in first_headers:
        for (spaces, name), own in header_names(header).items():
            index.setdefault(name, []).append((spaces, own, header))
    for header in second_headers:
        for (spaces, name), own in header_names(header).items():
            for other_spaces, other, other_header in index.get(name, []):
                kinds = {kind for kind, _ in own | other}
                if kinds != {'function'} and spaces == other_spaces and not same_meaning(own, other):
                    return (f'{name} ({", ".join(sorted(kinds))}) is declared at namespace scope by {header} '
                            f'(read by {second}) and {other_header} (read by {first})')
    return None


def conflict(first, second):
    """Why FIRST, followed by SECOND in one unit, would change what either
    means, or None. A header that one of them reads and the other does not
    brings its names to the other's."""
    names, usings, macros = declarations(first)
    if usings:
        return f'"{usings[0]}" at namespace scope in {first} reaches the files after it'
    if macros:
        return f'macro {macros[0]} defined in {first} reaches the files after it'
    second_names = declarations(second)[0]
    found = clash(second_names, names, first)
    if found:
        return found
    first_headers = included(first) - {first}
    second_headers = included(second) - {second}
    for header in sorted(first_headers - second_headers):
        found = clash(second_names, header_names(header), f'{header} (read by {first})', deeper=True)
        if found:
            return found
    # The code of SECOND, and of the headers it reads, sees what FIRST and its
    # headers declare: each meets all SECOND reads, those it reads itself too.
    for header in sorted(second_headers):
        found = clash(header_names(header), names, first, deeper=True)
        if found:
            return found
    return headers_clash(first_headers - second_headers, second_headers, first, second)


def check(units):
    faults = []
    for unit in units:
        for position, second in enumerate(unit):
            for first in unit[:position]:
                found = conflict(first, second)
                if found:
                    faults.append(f'{second}: {found}, in the same unit')
    return faults


def split(runs, most):
    """Shares each run (files that may share units, in their order) out into
    units: a file begins a unit when it would meet a file already in the
    current one, and a stretch longer than MOST is shared evenly among as few
    units as hold it."""
    units = []
    for line in runs:
        run_index, run = line[0], line[1:]
        stretches = []
        current = []
        for path in run:
            if any(conflict(first, path) for first in current):
                stretches.append(current)
                current = []
            current.append(path)
        if current:
            stretches.append(current)
        for stretch in stretches:
            count = (len(stretch) + most - 1) // most
            start = 0
            for part in range(count):
                # Unit k ends at file ceil(total x (k + 1) / count).
                end = (len(stretch) * (part + 1) + count - 1) // count
                units.append([run_index] + stretch[start:end])
                start = end
    return units


def main():
    arguments = sys.argv[1:]
    if len(arguments) == 4 and arguments[0] == '--split':
        with open(arguments[1], encoding='utf-8') as handle:
            runs = [line.strip().split('|') for line in handle if line.strip()]
        units = split(runs, int(arguments[3]))
        text = ''.join('|'.join(unit) + '\n' for unit in units)
        try:
            with open(arguments[2], encoding='utf-8') as handle:
                if handle.read() == text:
                    return 0
        except OSError:
            pass
        with open(arguments[2], 'w', encoding='utf-8') as handle:
            handle.write(text)
        return 0
    if len(arguments) != 1:
        print(__doc__.split('Usage: ')[1], file=sys.stderr)
        return 2
    with open(arguments[0], encoding='utf-8') as handle:
        units = [line.strip().split('|')[1:] for line in handle if line.strip()]
    faults = check(units)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
