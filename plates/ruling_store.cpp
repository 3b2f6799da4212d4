// The program's one ruling store.
#include "plates/ruling_store.h"

RulingStore rulings;

void forget_rulings() {
    rulings.ruling_slot.fill(-1);
    rulings.ruling_slot_count = 0;
}
