-- What a rating showed beside its stored figures, kept so that a coil opened again shows it as it
-- did: the capacity margin a water coil's rows reach (%, shown beside the rows), and the circuits
-- of a run-around pair's second coil when no partner section holds it. Rows written before these
-- columns hold NULL: such a coil opens without the margin and such a pair without those circuits.

ALTER TABLE SEZIONE_BATTERIE ADD COLUMN MarginReached DOUBLE PRECISION;
ALTER TABLE SEZIONE_BATTERIERECUPERO ADD COLUMN CircuitiB DOUBLE PRECISION;
