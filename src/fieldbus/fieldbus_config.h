#pragma once
// What the fieldbus windows register with the floors below them at start.

// Makes the external port's telegram list the choice list of the Profibus
// telegram parameter.
void vFeldbusAnmelden();

// Fills a ring with the channels up to the free ones: the channel's name, or
// "Channel", then its number from 1 and a comma; the item value is the channel.
void vKanalRingFuellen(int panel, int control);
