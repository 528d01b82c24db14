// Testprogramm der Aufgabe "Der Befehl sub": rechnet a - b, a - a und a - 0 und hält mit
// a - b im Akku an. Die Fälle der Aufgabe setzen a (Zelle 127) und b (Zelle 126).
// sub darf das Flag nicht ändern: Nur wenn es nach sub noch 1 ist, steht in Zelle 120
// eine 1, und das Programm rechnet weiter.
var:
    a = 50           // 127
    b = 8            // 126
    d                // 125: a - b
    e                // 124: a - a
    f                // 123: a - 0
    null             // 122
    eins = 1         // 121
    marke            // 120: 1, wenn das Flag nach sub noch 1 war
ende

progr:
        lda eins
        vgl eins     // Flag := 1
        lda a
        sub b        // sub lässt das Flag, wie es ist
        abs d
        spb weiter
        hlt          // hier nur, wenn sub das Flag gelöscht hat
weiter: lda eins
        abs marke
        lda a
        sub a
        abs e
        lda a
        sub null
        abs f
        lda a
        sub b        // am Ende steht a - b im Akku
        hlt
ende
