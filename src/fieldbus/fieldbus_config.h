#pragma once
// What the fieldbus windows register with the floors below them at start.

// Makes the external port's telegram list the choice list of the Profibus
// telegram parameter.
void vFeldbusAnmelden();
