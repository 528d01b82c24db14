// Beispiel 5: Zählt Interrupts an Eingang E1, während das Hauptprogramm A0 blinken lässt.
// Ein Interrupt springt immer nach Adresse 0; dort steht deshalb die Interrupt-Routine.
// rpc sichert die Rücksprungadresse, ret schaltet die Interrupts wieder ein und springt zurück.
// Start: Schnittstelle öffnen, Interrupttyp wählen, PC auf 008 stellen (Tasten 0 0 8 PC), RUN.
// Nach drei oder mehr Interrupts hält das Programm an (Anzeige P   .019); auch wenn bei
// schnellen Pulsen zwei Interrupts in eine Runde fallen und der Zähler die 3 überspringt.

var:
    rueck            // 127: Rücksprungadresse
    akku             // 126: gesicherter Akku des Hauptprogramms
    zaehler          // 125: Anzahl der Interrupts
    eins = 1         // 124
    zwei = 2         // 123
ende

konst:
    pause = 50       // Millisekunden
    a0 = 0           // Ausgang A0
ende

progr:
isr:    rpc rueck        // 0: Rücksprungadresse sichern
        abs akku         // Akku sichern
        lda zaehler
        add eins
        abs zaehler
        anz              // Anzahl anzeigen
        lda akku         // Akku zurückholen
        ret rueck        // 7: Interrupts wieder ein, zurück ins Hauptprogramm

start:  ako 1            // 8: Hauptprogramm
        cpa a0           // A0 ein
        vzg pause
        ako 0
        cpa a0           // A0 aus
        vzg pause
        lda zaehler
        vgr zwei         // schon mehr als zwei Interrupts?
        spb fertig
        spu start
fertig: hlt
ende
