// The pending-key queue: codes the program feeds itself ahead of the keyboard (F10, recovery, mouse).
#pragma once

#include <initializer_list>
#include <optional>

// A stack of up to seven codes; taking one takes the most recently pushed and leaves Escape in
// its slot.
constexpr int PENDING_KEY_SLOTS = 7;

// Pushes a code on top; a full queue keeps what it holds and drops the new code.
void push_key(int code);
// The top code, or nothing when the queue is empty.
std::optional<int> take_pending_key();
int pending_key_count();
// Empties the queue; every slot holds Escape again.
void clear_pending_keys();
// Replaces the queue's contents, the first code at the bottom (read last); at most seven are kept.
void set_pending_keys(std::initializer_list<int> bottom_first);

// The out-of-memory recovery's keys: the code 128 at the bottom and six Escapes above it, so that
// the Escapes close open dialogs and menus and the 128 reaches the main menu bar.
void queue_out_of_memory_keys();
// Makes the allocation registry's out-of-memory recovery queue those keys (start-up).
void install_out_of_memory_key_seam();

void reset_key_queue_for_tests();
