-- Agency 1 is the installation's own: the offer lists show its offers. (Sample data.)
INSERT INTO AGENZIE (IDAGENZIA, DESCR) VALUES (1, 'Own sales office (sample data)');
