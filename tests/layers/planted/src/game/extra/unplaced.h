#pragma once

// Planted: a folder the game's order does not name.
