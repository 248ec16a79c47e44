"""The fewest crafting steps that make a target from a starting set (the hint a level shows).

A route is a set of crafted elements, each made by one recipe from starting elements or
other elements of the route, in some order. The search works backwards from the target:
it resolves one needed element at a time by one of its recipes, and deepens the allowed
number of steps one by one, so the first route found is a shortest one. elemix-content
check computes the same figure for every level and fails a longer hint.
"""

from lib import closure


def ordered(start, how):
    """The steps of `how` (element -> (a, b)) in an order a player can follow, or None on a loop."""
    done, steps = set(start), []
    pending = dict(how)
    while pending:
        ready = [x for x, (a, b) in pending.items() if a in done and b in done]
        if not ready:
            return None
        for x in sorted(ready):
            a, b = pending.pop(x)
            steps.append((a, b, x))
            done.add(x)
    return steps


def shortest_route(start, target, recipes, limit):
    """The steps of a shortest route to target, or None when none takes `limit` steps or fewer."""
    start = set(start)
    reach = closure(start, recipes)
    if target in start or target not in reach:
        return None
    made_by = {}
    for a, b, res in recipes:
        if a in reach and b in reach and res not in start and res not in (a, b):
            made_by.setdefault(res, []).append((a, b))

    def search(needed, how, budget, seen):
        if not needed:
            return ordered(start, how)
        state = (needed, frozenset(how.items()))
        if state in seen:
            return None
        seen.add(state)
        x = min(needed, key=lambda n: (len(made_by[n]), n))
        for a, b in made_by[x]:
            new = (needed - {x}) | ({a, b} - start - how.keys() - {x})
            if len(how) + 1 + len(new) > budget:
                continue
            found = search(frozenset(new), {**how, x: (a, b)}, budget, seen)
            if found:
                return found
        return None

    for budget in range(1, limit + 1):
        found = search(frozenset({target}), {}, budget, set())
        if found:
            return found
    return None
