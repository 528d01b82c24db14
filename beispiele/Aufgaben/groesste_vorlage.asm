// Aufgabe "Die größere Zahl": die größere der Zahlen in den Zellen 100 und 101
// gehört in die Zelle 102.

konst:
    a   = 100    // Zelle 100: die erste Zahl
    b   = 101    // Zelle 101: die zweite Zahl
    max = 102    // Zelle 102: hierher gehört die größere
ende

progr:
        lda a        // Ihr Programm beginnt hier
        hlt
ende
