// Aufgabe "Blinklicht": A0 eine halbe Sekunde an, eine halbe Sekunde aus, ohne Ende.
// cpa 0 gibt den Akku (0 oder 1) an die Lampe A0 aus.

konst:
    a0    = 0        // Ausgang A0
    pause = 500      // Millisekunden
ende

progr:
an:     ako 1        // Ihr Programm beginnt hier
        cpa a0
        hlt
ende
